/*
 * Compares the two spelling variants of a word and, where they differ, lets the writer's setting
 * decide which one is expected. That choice is recorded on the word before the remark is raised,
 * and the record keeps a later call from repeating it. The value of trait 2678 picks the table row
 * that supplies the remark's explanation and category.
 */
#include "engine/diagnostics/GraphieRectifiee.h"

#include <cstring>
#include <string>

#include "engine/diagnostics/donnees/NombresComposes.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/TablesMarques.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations under their names here: Mot::DonneFormeTraditionnelle and
// Mot::DonneFormeRectifiee are Mot::DonneFormeVariante4096 and
// Mot::DonneFormeVariante64; Mot::DonneLectureLiee is Mot::DonneMotLie.

namespace {

// The remark's category for a value of the trait that names no change: that
// of the simplified spellings.
constexpr uint16_t kCategorieSansLigne = 869;
// No length is passed with the buffers, so a form and its terminator must fit in this size.
constexpr int kTailleForme = 256;

struct Description {
    const char* texte = "";
    uint16_t categorie = kCategorieSansLigne;
};

Description DecrisChangement(uint16_t valeur)
{
    const TableVariantesGraphiques& t = DonneTablesMarques().variantes;
    // The value kPremiereValeur gives row 0. The row is signed so that a smaller value turns
    // negative and is refused; a row without description also keeps both defaults, its category
    // included.
    const int ligne = static_cast<int>(valeur) - TableVariantesGraphiques::kPremiereValeur;
    Description d;
    if (ligne < 0 || ligne >= TableVariantesGraphiques::kNbLignes || t.description[ligne] == nullptr) return d;
    d.texte = t.description[ligne];
    d.categorie = t.categorie[ligne];
    return d;
}

const char* Texte(const char* s)
{
    return s != nullptr ? s : "";
}

}  // namespace

void SignaleGraphieRectifiee(Mot* mot)
{
    if (mot == nullptr) return;
    char tampon4096[kTailleForme] = {};
    char tampon64[kTailleForme] = {};
    const char* t = Texte(mot->DonneFormeVariante4096(tampon4096));
    const char* r = Texte(mot->DonneFormeVariante64(tampon64));
    // Two missing forms both become empty text, compare equal and end here.
    if (std::strcmp(t, r) == 0) return;
    const Description d = DecrisChangement(mot->DonneValeurTrait(2678));
    const int reglage = DonneReglagesPredicats().rectification.choixRectificationOrthographe;
    typContexte contexte;
    const ValeursDetection* valeurs = nullptr;
    if (reglage == 2) return;
    if (reglage == 1) {
        if (mot->VarianteAttendueEstRectifiee()) return;
        mot->MetsVarianteAttendueRectifiee();
        if (mot->DonneMotLie() != nullptr) return;
        if (*r != '\0') {
            const char* etiquette = mot->DonneEtiquetteCategorie(1, 0, 0, 0, 0);
            ComposeRectificationRecommandee(contexte, t, Texte(etiquette), d.texte, r);
            valeurs = &kRectificationRecommandee;
        } else {
            ComposeRectificationRecommandeeSansForme(contexte, mot, d.texte);
            valeurs = &kRectificationRecommandeeSansForme;
        }
    } else if (reglage == 0) {
        if (mot->VarianteAttendueEstTraditionnelle()) return;
        mot->MetsVarianteAttendueTraditionnelle();
        if (mot->DonneMotLie() != nullptr) return;
        // With a form «abc» the ending is a colon followed by abc between its marks; with none the
        // colon goes too.
        const std::string fin = *t != '\0' ? std::string(": \vG") + t + "\vg" : std::string();
        ComposeGraphieTraditionnelleRequise(contexte, mot, d.texte, fin.c_str());
        valeurs = &kGraphieTraditionnelleRequise;
    } else {
        return;
    }
    // Each path that reaches this call has set valeurs. The category comes from the table row, not
    // from valeurs.
    mot->SignaleDetectionListe1(valeurs->type, valeurs->gravite, valeurs->numero, &contexte, d.categorie,
                                valeurs->drapeaux, valeurs->extra);
}
