#pragma once
// One UTF-16 code unit, the element of every Unicode text of the system.

using UniChar = char16_t;
