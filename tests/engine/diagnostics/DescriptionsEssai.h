#pragma once
// Reading the packed description of a word in the description tests.

#include <string>

namespace descriptions_essai {

// The text of a packed description with every byte 8 replaced by its long
// fragment, in order; "<none>" for no description.
inline std::string Deplie(char** textes)
{
    if (textes == nullptr || textes[0] == nullptr) return "<none>";
    std::string s;
    int k = 1;
    for (const char* p = textes[0]; *p != 0; ++p) {
        if (*p == 8 && textes[k] != nullptr)
            s += textes[k++];
        else
            s += *p;
    }
    return s;
}

}  // namespace descriptions_essai
