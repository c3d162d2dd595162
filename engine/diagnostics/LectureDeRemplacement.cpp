/*
 * Makes the replacement reading by one of two routes, chosen at each call: the installed maker
 * when gFabrique holds one, otherwise the lexical analyser of the current analyser. A step that
 * fails hands back null, and RemplaceNoyauParLexie touches the node only once it holds a reading.
 */
#include "engine/diagnostics/LectureDeRemplacement.h"

#include <atomic>

#include "engine/lexicon/Installations.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace {

// The reason the readings record for a reading that a correction files.
constexpr uint8_t kRaisonRemplacement = 6;
// The fixed readings are the known lexemes 1 to 369.
constexpr uint16_t kDerniereLexieFixe = 369;

Mot* LectureDeLAnalyseur(Mot* mot, uint16_t lexie, uint16_t categorie)
{
    if (lexie == 0 || lexie > kDerniereLexieFixe) return nullptr;
    Analyseur* analyseur = DonneAnalyseurCourant();
    Analex* analex = analyseur != nullptr ? analyseur->DonneAnalex() : nullptr;
    if (analex == nullptr) return nullptr;
    Mot* fixe = analex->DonneMotEternel(lexie, nullptr);
    return fixe != nullptr ? analex->AjouteLectureDerivee(mot, fixe, categorie, kRaisonRemplacement) : nullptr;
}

std::atomic<FabriqueLectureDeLexie> gFabrique{nullptr};

}  // namespace

void InstalleFabriqueLectureDeLexie(FabriqueLectureDeLexie fabrique)
{
    NoteInstallation("InstalleFabriqueLectureDeLexie", fabrique != nullptr);
    // The release pairs with the acquire load in ChangeDeLexie, so a thread that sees the new
    // maker also sees what was written before it was installed.
    gFabrique.store(fabrique, std::memory_order_release);
}

Mot* ChangeDeLexie(Mot* mot, uint16_t lexie, uint16_t categorie)
{
    if (mot == nullptr) return nullptr;
    FabriqueLectureDeLexie fabrique = gFabrique.load(std::memory_order_acquire);
    // An installed maker receives the lexeme unchecked; the range 1 to 369 is tested only on the
    // analyser's route.
    return fabrique != nullptr ? fabrique(mot, lexie, categorie) : LectureDeLAnalyseur(mot, lexie, categorie);
}

bool RemplaceNoyauParLexie(SArbre* noeud, uint16_t lexie, uint16_t categorie)
{
    Mot* nouveau = noeud != nullptr ? ChangeDeLexie(noeud->DonneNoyau(), lexie, categorie) : nullptr;
    if (nouveau == nullptr) return false;
    noeud->MetsNoyau(nouveau);
    return true;
}
