#include "hostplugins/publication/InfoMenuElvorinAI.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace {

// A list handle: the group its items go into.
struct Groupe {
    std::string nom = InfoMenuElvorinAI::kGroupeEdition;
};

const char* NomGroupe(void* liste)
{
    return liste != nullptr ? static_cast<Groupe*>(liste)->nom.c_str() : InfoMenuElvorinAI::kGroupeEdition;
}

// The host's call; an exception it throws stops here, with a line on the
// error stream (the base's building goes on and frees its lists).
template <class Appel>
dessin::ASErr Appelle(Appel appel)
{
    try {
        return appel();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "InfoMenuElvorinAI : %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "InfoMenuElvorinAI : exception inconnue\n");
    }
    return dessin::kParametreIncorrect;
}

}  // namespace

InfoMenuElvorinAI::InfoMenuElvorinAI(GlobalesDessin* globales, dessin::SuiteMenuAI* menus)
    : mesGlobales(globales), mesMenus(menus)
{}

std::string InfoMenuElvorinAI::TexteHote(const char* nom)
{
    const std::size_t n = nom != nullptr ? std::strlen(nom) : 0;
    if (n > 255) return std::string(1, '\0');
    std::string t(1, static_cast<char>(n));
    if (n > 0) t.append(nom, n);
    return t;
}

int InfoMenuElvorinAI::Ajoute(void* liste, const char* titre, const char* codeCommande, std::uint32_t options,
                              void** element, dessin::HandleMenu* poignee)
{
    if (mesGlobales == nullptr || mesMenus == nullptr || poignee == nullptr) return 0;
    const char* nom = std::strcmp(codeCommande, "A0") == 0 ? "Elvorin" : (titre != nullptr ? titre : "");
    const std::string texte = TexteHote(nom);
    dessin::HandleMenu item = 0;
    const dessin::ASErr e = Appelle([&] {
        return mesMenus->AddMenuItem(NomGroupe(liste), nom, reinterpret_cast<const unsigned char*>(texte.data()),
                                     options, &item);
    });
    if (e != dessin::kSansErreur || item == 0) return e;
    *poignee = item;
    if (element != nullptr) *element = reinterpret_cast<void*>(static_cast<std::uintptr_t>(item));
    return 0;
}

int InfoMenuElvorinAI::AjouteElementMenu(void* liste, const char* titre, const char*, const char* codeCommande,
                                         std::int32_t, long, void*, void** element, bool)
{
    if (codeCommande == nullptr || mesGlobales == nullptr) return 0;
    return Ajoute(liste, titre, codeCommande, dessin::kOptionMiseAJour, element, mesGlobales->Poignee(codeCommande));
}

int InfoMenuElvorinAI::AjouteElementMenuPopup(void* liste, const char* titre, const char*, const char* codeCommande,
                                              std::int32_t, long, void*, void** element, bool)
{
    if (codeCommande == nullptr || mesGlobales == nullptr) return 0;
    dessin::HandleMenu* poignee = mesGlobales->Poignee(codeCommande);
    if (poignee == nullptr) return 0;
    *poignee = 0;
    const int e = Ajoute(liste, titre, codeCommande, 0, element, poignee);
    if (e != 0 || *poignee == 0) return e;
    dessin::HandleGroupe groupe = 0;
    return Appelle([&] { return mesMenus->AddMenuGroupAsSubMenu(codeCommande, 0, *poignee, &groupe); });
}

int InfoMenuElvorinAI::AjouteSeparateurDsMenu(void*, void*)
{
    return 0;
}

void* InfoMenuElvorinAI::CreeElementMenu()
{
    return nullptr;
}

void* InfoMenuElvorinAI::CreeListeElementsMenu()
{
    return new Groupe;
}

long InfoMenuElvorinAI::DonneElementMenuCorrespondant(const char* codeCommande)
{
    dessin::HandleMenu* poignee = mesGlobales != nullptr ? mesGlobales->Poignee(codeCommande) : nullptr;
    return static_cast<long>(reinterpret_cast<std::intptr_t>(poignee));
}

int InfoMenuElvorinAI::PretesListeElementMenu(void* elementOuMenu, void* liste)
{
    if (liste == nullptr) return 0;
    // The host menu itself, or any pointer, is no item's handle.
    const std::uintptr_t valeur = reinterpret_cast<std::uintptr_t>(elementOuMenu);
    const char* code = mesGlobales != nullptr && valeur <= 0xFFFFFFFFu
                           ? mesGlobales->CodeDe(static_cast<dessin::HandleMenu>(valeur))
                           : nullptr;
    const bool sousMenu = code != nullptr && (std::strcmp(code, "A0") == 0 || std::strcmp(code, "D0") == 0 ||
                                              std::strcmp(code, "G0") == 0);
    static_cast<Groupe*>(liste)->nom = sousMenu ? code : kGroupeEdition;
    return 0;
}

void InfoMenuElvorinAI::TueListeElementsMenu(void* liste)
{
    delete static_cast<Groupe*>(liste);
}

void InfoMenuElvorinAI::TueElementMenu(void*) {}
