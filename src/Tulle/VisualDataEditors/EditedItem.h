#pragma once

// How a value editor and the property tree reach an item of their selection: a live object through its own class, so
// that objects of several classes can be edited together, and anything else through the class that the owner gave.

class CClassInfo;

struct TEditedItem
{
    explicit operator bool() const { return m_pClass && m_pInstance; }

    CClassInfo* m_pClass = nullptr;
    void* m_pInstance = nullptr; ///< As that class's operations take it.
    bool m_bLive = false;        ///< A live object of the toolkit.
};

TEditedItem ResolveEditedItem(void* item, CClassInfo* fallback);
