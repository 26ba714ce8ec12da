#pragma once

#include "shared/system/Memory.h"

#include <span>

/// A class in the order of registration. Until the class is written its row holds only the name.
struct TRegistredClassRow
{
    const char* m_pName = nullptr;
    void (*m_pfnRegister)() = nullptr;
};

/// The toolkit's classes, parents first. The order also decides which value editor the inspectors pick for a type.
std::span<const TRegistredClassRow> ToolkitClasses();

/// Registers the classes that exist, in the table's order; each row's class then makes its instances under
/// `instanceTag`.
void RegisterClasses(std::span<const TRegistredClassRow> rows, EMemoryTag instanceTag = EMemoryTag::Toolkit);

/// Registers the toolkit's own enumerations, structures and classes, once the base types exist.
void RegisterClassesAndTypes();
