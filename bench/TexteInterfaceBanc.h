#pragma once
// The sentences of the benches (PhrasesReference.h) as one text of the
// engine (Mac Roman, a carriage return after each) and as the engine
// framework's interface gives it (Windows-1252).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/framework/ConversionsMacWindows.h"

namespace texte_interface {

// The interface's text of an engine text.
inline std::string VersInterface(const std::string& moteur)
{
    std::string interface(moteur.size() + 1, '\0');
    ConvertisMacVersWindows(moteur.data(), static_cast<std::int32_t>(moteur.size()), interface.data());
    interface.resize(moteur.size());
    return interface;
}

// The sentences laid end to end.
inline std::string TexteMoteur(const std::vector<std::string>& phrases)
{
    std::string moteur;
    for (const std::string& p : phrases) moteur += p + "\r";
    return moteur;
}

}  // namespace texte_interface
