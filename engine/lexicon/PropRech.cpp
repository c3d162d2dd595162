/*
 * Works out a reference's label, text copy and word on request, from the headword and entry number
 * set beforehand. The label and the word are kept once found, so the headword must be set before
 * they are first asked for.
 */
#include "engine/lexicon/PropRech.h"

#include <cstring>

#include "base/containers/Tas.h"
#include "engine/lexicon/EtiquettesCategories.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/ServicesAnalex.h"
#include "engine/lexicon/ServicesMotsDefinitions.h"

const char* PropRech::DonneEtiquette(Tas* tas)
{
    if (monEtiquette != nullptr) return monEtiquette;
    // The early "" answers are not kept: a headword set later still gets its label.
    if (maVedette == nullptr) return "";
    const int categorie = DonneCategorieVedette(maVedette);
    const int genre = DonneGenreVedette(maVedette);
    if (categorie == 0) return "";
    const char* etiquette = DonneEtiquetteCategorie(categorie, 0);
    if (etiquette == nullptr) etiquette = "";
    if (categorie >= 45 && categorie <= 150 && genre != 3) {
        if (categorie == 45) {
            etiquette = genre == 2 ? "n. f." : "n. m.";
        } else if (categorie == 51) {
            etiquette = genre == 2 ? "adj. f." : "adj. m.";
        } else if (tas != nullptr && (genre == 1 || genre == 2)) {
            const std::size_t l = std::strlen(etiquette);
            // Four more bytes hold the three-character suffix and its final zero: "pron." (5)
            // takes 9 bytes and becomes "pron. f.".
            char* copie = static_cast<char*>(tas->Alloue(l + 4));
            std::memcpy(copie, etiquette, l);
            std::memcpy(copie + l, genre == 2 ? " f." : " m.", 4);
            etiquette = copie;
        }
    }
    // Only the pointer is kept, so a label built in tas lasts no longer than that pool.
    monEtiquette = etiquette;
    return monEtiquette;
}

char* PropRech::DonneTexte(Tas* tas)
{
    const char* texte = maVedette != nullptr ? maVedette : "";
    if (tas == nullptr) return nullptr;
    return tas->CopieChaine(texte, std::strlen(texte));
}

Mot* PropRech::DonneMot(ServicesAnalex* analex, Tas* tas)
{
    if (monMot != nullptr) return monMot;
    ServicesMotsDefinitions* services = DonneServicesMotsDefinitions();
    if (analex != nullptr && maVedette != nullptr && maVedette[0] != 0)
        monMot = analex->DonneMot(maVedette, static_cast<int>(std::strlen(maVedette)), monNoEntree, 1);
    // An empty headword skips the analyser and comes straight here.
    if (monMot == nullptr && services != nullptr) {
        monMot = services->DonneMotSubstitut(analex, tas);
        if (monMot != nullptr) monNoEntree = services->DonneNoLexie(monMot);
    }
    return monMot;
}
