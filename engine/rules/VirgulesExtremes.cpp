// The wrong commas at the edges of a node, and the three rules whose
// subject is punctuation: punctuation around a conjunction (function 3),
// the wrong comma by kind of node (296) and the mark that should be a comma
// (264).

#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/VirgulesRequises.h"
#include "engine/rules/donnees/TextesVirgules.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

namespace {

using outils_noeud::AvecNoyau;
using outils_noeud::FilsDroit;

// Word category of the comma sign, as Mot::DonneCategorie returns it. The 590 and 712 used below
// are detection categories and belong to another numbering.
constexpr uint16_t kCategorieVirgule = 184;

// The node's flag word: bit 23 the wrong comma at its left edge, bit 22 at
// its right edge.
constexpr uint64_t kVirguleAGauche = 0x800000;
constexpr uint64_t kVirguleADroite = 0x400000;

// The catalogue's text of the wrong comma after a node of category C, its
// category in `categorie`; false when nothing is to be raised.
bool ComposeVirguleFautive(typContexte& contexte, SArbre* d, uint16_t k, uint16_t p, bool dernier, int32_t& categorie)
{
    // Every path starts from detection category 590. Only the lambda below changes it, to 712, in
    // the same step as it composes the address text, so text and category cannot get out of step.
    categorie = 590;
    const auto adresse = [&] {
        ComposeVirguleFinLigneAdresse(contexte);
        categorie = 712;
    };
    // These categories are settled before the class test further down, so each keeps its own text
    // whatever class 653 contains.
    switch (k) {
        case 153: ComposeVirguleApresCestPourquoi(contexte); return true;
        case 269: ComposeVirguleAvantTiret(contexte); return true;
        case 374:
            if (!(ArbreValeur149EtTailleEgale2(d) && AlerteVirgules() <= 1)) ComposeVirguleApresSujet(contexte);
            return true;
        // Raised only when the preceding function is 74 and the setting is not 0. Otherwise false
        // is returned with the context still empty, and the caller raises nothing.
        case 387:
            if (p != 74 || AlerteVirgules() == 0) return false;
            ComposeVirguleApresVerbeObjetDirect(contexte);
            return true;
        // The side of the comma picks the text: a comma at the right edge gets the text for after
        // the proposition, otherwise the one for before «que». With commas at both edges the right
        // one decides.
        case 469:
            if (dernier)
                ComposeVirguleApresProposition(contexte, d->DonneNoeudDesFils());
            else
                ComposeVirguleAvantQue(contexte);
            return true;
        default: break;
    }
    if (k == 209 || EstCategorieDeClasse(k, 653)) {
        adresse();
        return true;
    }
    // Reached only by categories outside 209 and class 653. Of these, 180 and 268 raise nothing,
    // and a category without a case gets the general text.
    switch (k) {
        case 126:
        case 128: ComposeVirguleApresRelatif(contexte); return true;
        case 180:
        case 268: return false;
        case 218:
        case 219: adresse(); return true;
        default: ComposeVirguleFautive(contexte); return true;
    }
}

}  // namespace

// Raises the caller's detection only when the node's nucleus is itself a comma; for any other
// node, or one without a nucleus, the call does nothing, so callers need not test first.
void SignaleSiVirgule(SArbre* noeud, uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                      int32_t categorie, uint8_t extra)
{
    Mot* virgule = outils_noeud::Noyau(noeud);
    if (virgule == nullptr || virgule->DonneCategorie() != kCategorieVirgule) return;
    // A node that begins at position 0 gets the detection directly and its comma is not marked for
    // deletion, even with gravity 2. Further on, gravity 2 marks the comma before the detection is
    // raised, while a lower gravity only reports it.
    if (noeud->DonneDebut() == 0) {
        noeud->SignaleDetection(type, gravite, numero, contexte, categorie, 1, extra);
        return;
    }
    if (gravite == 2) virgule->MarqueASupprimer();
    noeud->SignaleDetectionListe2(type, gravite, numero, contexte, categorie, 1, extra);
}

// Asks the service for both edges at once. Unlike VerifieVirguleFautive, it does not read the two
// edge flags here to choose between them.
void SignaleVirgulesAutourDeMot(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    typContexte contexte;
    ComposeVirgulesAutourDeMot(contexte, noeud->DonneNoeudDesFils());
    const ValeursDetection& v = kVirgulesAutourDeMot;
    DonneServicesReglesPhrase().SignaleSurVirgulesExtremes(noeud, true, true, v.type, v.gravite, v.numero, &contexte,
                                                           v.categorie, v.extra);
}

// Category 165 is reported on the node itself with the strong punctuation text, and the rule stops
// there. Any other conjunction needs a right child of function 294, and then only its right edge
// is asked for (false, true).
void VerifiePonctuationConjonction(const typCadreNoeud* /*lien*/, SArbre* /*gouverneur*/, SArbre* dependant,
                                   uint8_t /*passe*/)
{
    if (!AvecNoyau(dependant)) return;
    const uint16_t k = dependant->DonneCategorie();
    typContexte contexte;
    if (k == 165) {
        ComposeConjonctionPonctuationForte(contexte, dependant->DonneNoeudDesFils());
        SignaleAvecValeurs(dependant, kConjonctionPonctuationForte, contexte);
        return;
    }
    if (FilsDroit(dependant, 294) == nullptr) return;
    // Only the detection category depends on the conjunction, not the text: 163, 164 and 167 give
    // 585, and 168, for instance, gives 587.
    const int32_t categorie = k == 163 || k == 164 || k == 167 ? 585 : 587;
    ComposeConjonctionSansVirgule(contexte, dependant->DonneNoeudDesFils(), dependant->DonneNoeudDesFils());
    const ValeursDetection& v = kConjonctionSansVirgule;
    DonneServicesReglesPhrase().SignaleSurVirgulesExtremes(dependant, false, true, v.type, v.gravite, v.numero,
                                                           &contexte, categorie, v.extra);
}

void VerifieVirguleFautive(const typCadreNoeud* lien, SArbre* /*gouverneur*/, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyau(dependant) || lien == nullptr) return;
    // The function of the frame just before this one, or 0 when there is none. For categories 374,
    // 387 and 469 a value of 0 or 1 ends the rule. So 387 after function 74 goes on to its text,
    // 387 after function 80 passes this guard but is turned down by ComposeVirguleFautive, and 387
    // with no preceding frame stops here.
    const uint16_t p = lien->monPrecedent != nullptr ? lien->monPrecedent->maFonction : 0;
    const uint16_t k = dependant->DonneCategorie();
    if ((k == 374 || k == 387 || k == 469) && p < 2) return;
    // The two flags are independent: a flag word holding 0xC00000 has both bits, and the service
    // is then asked for both edges under a single message.
    const bool premier = outils_noeud::AMarque(dependant, kVirguleAGauche);
    const bool dernier = outils_noeud::AMarque(dependant, kVirguleADroite);
    typContexte contexte;
    int32_t categorie = 590;
    if (!ComposeVirguleFautive(contexte, dependant, k, p, dernier, categorie)) return;
    const ValeursDetection& v = kVirguleFautive;
    DonneServicesReglesPhrase().SignaleSurVirgulesExtremes(dependant, premier, dernier, v.type, v.gravite, v.numero,
                                                           &contexte, categorie, 0);
}

// Applies only after a frame of function 176 and when missing commas are asked for. The tests on
// the link come in this order because monPrecedent can be read only once the link is known to
// exist.
void VerifieVirguleAttendue(const typCadreNoeud* lien, SArbre* /*gouverneur*/, SArbre* dependant, uint8_t /*passe*/)
{
    if (AlerteVirgules() == 0 || lien == nullptr || lien->monPrecedent == nullptr ||
        lien->monPrecedent->maFonction != 176 || !AvecNoyau(dependant))
        return;
    // The comma lexeme is set as the replacement of the nucleus before the detection is raised, so
    // the replacement is in place when the detection is made.
    RemplaceNoyauParLexie(dependant, lexie::virgule, 184);
    typContexte contexte;
    ComposeVirguleConvient(contexte);
    SignaleAvecValeurs(dependant, kVirguleConvient, contexte);
}
