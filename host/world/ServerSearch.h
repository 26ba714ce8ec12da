#pragma once

struct CExportedAPI_Client;

namespace host
{

/// Stands in for a search of the network: made-up servers answer over a second, some of them twice. There are more
/// than a browser keeps, and the sixth has an address that tries to be a command.
class CServerSearch
{
public:
    static constexpr int ServerCount = 130;

    void Start() { m_nNext = 0; }
    void Stop() { m_nNext = ServerCount; }
    /// Delivers one frame's answers.
    void Update(const CExportedAPI_Client& client);

private:
    int m_nNext = ServerCount;
};

} // namespace host
