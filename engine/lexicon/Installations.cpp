#include "engine/lexicon/Installations.h"

#include <map>
#include <mutex>

namespace {

std::mutex& Verrou()
{
    static std::mutex sVerrou;
    return sVerrou;
}

// Built on first use, so that an installation made while other static
// objects are built finds it.
std::map<std::string, bool, std::less<>>& Notes()
{
    static std::map<std::string, bool, std::less<>> sNotes;
    return sNotes;
}

}  // namespace

void NoteInstallation(std::string_view nom, bool installe)
{
    std::lock_guard<std::mutex> garde(Verrou());
    auto& notes = Notes();
    auto it = notes.find(nom);
    if (it != notes.end())
        it->second = installe;
    else
        notes.emplace(std::string(nom), installe);
}

bool EstInstallationNotee(std::string_view nom)
{
    std::lock_guard<std::mutex> garde(Verrou());
    return Notes().find(nom) != Notes().end();
}

bool EstInstalle(std::string_view nom)
{
    std::lock_guard<std::mutex> garde(Verrou());
    const auto it = Notes().find(nom);
    return it != Notes().end() && it->second;
}

std::vector<std::string> DonneInstallations()
{
    std::lock_guard<std::mutex> garde(Verrou());
    std::vector<std::string> noms;
    for (const auto& [nom, installe] : Notes())
        if (installe) noms.push_back(nom);
    return noms;
}
