#pragma once

#include <string_view>

/// Whether the name fits one of the masks of a list separated by ";", each taken as it stands, by
/// `CFileName::MaskCompare`. An empty list lets every name through.
bool MatchesMaskList(std::string_view masks, std::string_view name);
