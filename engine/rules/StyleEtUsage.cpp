// The rules keyed by function that point out register and usage rather
// than an error: a repeated or redundant expression, the formal
// concessives, «pourquoi pas» without «ne», «si» with a verb, and the
// uses of a direct object (the archaic relative, the demonstrative of
// «faire», a familiar pronoun, the singular of a language name, the
// missing «en» before «certains»).

#include <cstdint>

#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/NoeudsRegles.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/donnees/UsageEtIntroducteurs.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using namespace outils_noeud;

namespace {

// The link is handed over to the node that receives it.
constexpr uint16_t kLienATransmettre = 0x2;
// Mode values that ModeExact compares whole, not bit by bit: a node whose modes are 24 (16 and 8
// together) counts neither as an infinitive nor as an imperative.
constexpr uint16_t kInfinitif = 16;
constexpr uint16_t kImperatif = 8;

const void* Designe(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

bool ModeExact(SArbre* n, uint16_t mode)
{
    return n != nullptr && n->DonneModes() == mode;
}

}  // namespace

// The child in function 232 is sought on the governor, then on its determiner, then on its child
// in function 234. The first one found ends the search, even if it turns out to have no core, in
// which case nothing is signalled.
void VerifieExpressionRepetee(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    SArbre* p = FilsGauche(gouverneur, 232);
    if (p == nullptr) p = FilsGauche(FilsGauche(gouverneur, fonction::determinant), 232);
    if (p == nullptr) p = FilsGauche(FilsGauche(gouverneur, 234), 232);
    if (!AvecNoyau(p)) return;
    typContexte c;
    // For lexeme 990 the message names the dependent alone; for any other it names both words. The
    // signal goes on the dependent either way.
    if (EstLexie(p, 990)) {
        ComposeUsageMotRepete(c, Designe(dependant));
        SignaleAvecValeurs(dependant, kUsageMotRepete, c);
        return;
    }
    ComposeUsageExpressionRedondante(c, Designe(dependant), Designe(p));
    SignaleAvecValeurs(dependant, kUsageExpressionRedondante, c);
}

// The governor's category decides where the opening word is looked for: 51 and 208 try «pour» in
// function 223, then a category 31 word in function 23; 35 tries function 23 alone; 45 tries
// function 21. A governor of another category leaves p null and also fails the last test, so it
// gets no message.
void VerifieConcessiveSoutenue(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* /*dependant*/,
                               uint8_t /*passe*/)
{
    if (!AvecNoyau(gouverneur)) return;
    SArbre* p = nullptr;
    if (EstCategorie(gouverneur, 51) || EstCategorie(gouverneur, 208)) {
        SArbre* introducteur = FilsGauche(gouverneur, 223);
        if (EstLexie(introducteur, lexie::pour)) p = introducteur;
        if (p == nullptr && EstCategorie(FilsGauche(gouverneur, 23), 31)) p = FilsGauche(gouverneur, 23);
    } else if (EstCategorie(gouverneur, 35)) {
        if (EstCategorie(FilsGauche(gouverneur, 23), 31)) p = FilsGauche(gouverneur, 23);
    } else if (EstCategorie(gouverneur, 45)) {
        if (EstCategorie(FilsGauche(gouverneur, 21), 31)) p = FilsGauche(gouverneur, 21);
    }
    typContexte c;
    if (AvecNoyau(p)) {
        ComposeUsageConcessiveSoutenue(c, Designe(p));
        // When p is not of category 31 it can only be the «pour» found above, hence 645; a
        // category 31 word takes 144.
        SignaleAvecValeurs(p, kUsageConcessiveSoutenue, EstCategorie(p, 31) ? 144 : 645, c);
        return;
    }
    // Reached only when no opening word with a core was found, so one call never signals both
    // forms.
    SArbre* determinant = FilsGauche(gouverneur, fonction::determinant);
    if (EstCategorie(gouverneur, 45) && EstLexie(determinant, lexie::quelqueDeterminant)) {
        ComposeUsageConcessiveNomDetermine(c, Designe(determinant));
        SignaleAvecValeurs(determinant, kUsageConcessiveNomDetermine, c);
    }
}

void VerifiePourquoiPas(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (DonneReglagesPredicats().tolerances.tolereNeManquant != 0) return;
    if (!AvecNoyaux(gouverneur, dependant) || !EstLexie(dependant, lexie::pourquoi)) return;
    // A verb that may also be read in another mode is left alone, as is one that has a child in
    // function 187.
    if (!gouverneur->EstVerbe() || !ModeExact(gouverneur, kInfinitif) || Fils(gouverneur, 187) != nullptr) return;
    typContexte c;
    ComposeUsagePourquoiPasSansNe(c);
    SignaleAvecValeurs(dependant, kUsagePourquoiPasSansNe, c);
}

void VerifieSiAvecVerbe(const typCadreNoeud* /*lien*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant) || !EstLexie(dependant, lexie::siAdverbe)) return;
    // «si» before a word that may be read as an adjective of degree: left
    // alone once the word is marked so.
    if ((lectures_noeud::AutreEtendue<&MotEstAdjectifTraits981A986>(gouverneur) ||
         lectures_noeud::AutreEtendue<&MotATrait990>(gouverneur)) &&
        AMarque(gouverneur, 0x2))
        return;
    typContexte c;
    ComposeUsageSiAvecVerbe(c, Designe(dependant));
    SignaleAvecValeurs(dependant, kUsageSiAvecVerbe, c);
}

// The cases run from the most specific to the general one. The branches for 403, 142, «ce» and 144
// return even when they signal nothing, so such a dependent never reaches the language name or the
// missing «en»; a new case must be placed with that in mind.
void VerifieComplementDirect(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    // A link flagged this way is only passed on, with no message. It stands before the AvecNoyaux
    // test because the nodes need only exist here, not have a core.
    if (lien != nullptr && (lien->mesDrapeaux & kLienATransmettre) != 0) {
        if (gouverneur == nullptr || dependant == nullptr) return;
        const LiensDeCadre liens(lien);
        TransmetLienAttribut(gouverneur, dependant, 1, liens.DonneLien()->monLienParent);
        return;
    }
    if (!AvecNoyaux(gouverneur, dependant)) return;
    typContexte c;
    const uint16_t k = dependant->DonneCategorie();
    if (k == 403) {
        // Numbers are bit sets, 1 for singular and 2 for plural: a dependent read as both (3) is
        // signalled too.
        if ((dependant->DonneNombre() & 1) != 0) SignalePlurielApresDe(dependant);
        return;
    }
    if (k == 142) {
        ComposeUsageRelatifArchaique(c, Designe(dependant));
        SignaleAvecValeurs(dependant, kUsageRelatifArchaique, c);
        return;
    }
    if (EstLexie(dependant, lexie::cePronom)) {
        if (k == 121 && EstLexie(gouverneur, lexie::faire) && ModeExact(gouverneur, kInfinitif) &&
            FinitOuCommence(dependant, gouverneur)) {
            ComposeUsageDemonstratifFaire(c, Designe(dependant));
            SignaleAvecValeurs(dependant, kUsageDemonstratifFaire, c);
        }
        return;
    }
    if (k == 144) {
        // The pronoun must stand bare before an infinitive without introducer: if its core ends at
        // position 4, the verb's core has to start at 4 or later.
        if (dependant->SansFilsSignificatif(false) && ModeExact(gouverneur, kInfinitif) &&
            gouverneur->DonneIntroducteur() == nullptr && gouverneur->DonneDebutNoyau() >= dependant->DonneFinNoyau()) {
            ComposeUsagePronomFamilierCOD(c, Designe(dependant));
            SignaleAvecValeurs(dependant, kUsagePronomFamilierCOD, c);
        }
        return;
    }
    // A null link gives a null parent, and the test on parent comes before lien->maFonction is
    // read, which keeps that access valid.
    const typCadreNoeud* parent = lien != nullptr ? lien->monPrecedent : nullptr;
    if (ATraitSemantique(dependant, 1668) && parent != nullptr && EstLexie(parent->monNoeud, lexie::parler) &&
        lien->maFonction == fonction::objetDirect && !dependant->ADeterminant()) {
        // Number 2 or 3 goes on; a name that is singular alone (1) has nothing to correct and also
        // skips the «en» check. The node itself is then set to the singular, not just signalled.
        if ((dependant->DonneNombre() & 2) == 0) return;
        AccordeEnNombre(dependant, 1, false);
        ComposeUsageNomDeLangueSingulier(c, Designe(dependant));
        SignaleAvecValeurs(dependant, kUsageNomDeLangueSingulier, c);
        return;
    }
    // Silent when the noun has a right child in function 108, when a child of the verb is already
    // a personal pronoun of category 146, or when the author's skill setting is 2.
    if (EstLexie121OuLexie1018Pluriel(dependant) && FilsDroit(dependant, 108) == nullptr &&
        !gouverneur->UnFilsSatisfait(&NoyauEstPronomPersonnel146) && DonneReglagesPredicats().auteur.habilete != 2) {
        const bool certains = EstLexie(dependant, lexie::certainPronom);
        const bool masculin = dependant->DonneGenre() == 1;
        const char* e =
            certains ? (masculin ? "certains" : "certaines") : (masculin ? "quelques-uns" : "quelques-unes");
        // «en» follows an imperative («prends-en») and precedes the verb elsewhere («en prendre»),
        // which decides the side given in the message.
        ComposeUsageEnManquant(c, Designe(dependant), ModeExact(gouverneur, kImperatif) ? "droite" : "gauche",
                               Designe(gouverneur), e, e);
        SignaleAvecValeurs(dependant, kUsageEnManquant, c);
    }
}
