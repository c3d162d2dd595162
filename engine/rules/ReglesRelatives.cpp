// The relative clauses: the commas of an explanatory relative on the noun it
// modifies (function 248), the relative pronoun and its preposition («avec
// lequel» rather than «avec quoi», «dont» rather than «de quoi»), and the
// faulty «que» of «la femme que je travaille avec» (function 243).

#include <cstdint>
#include <vector>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/rules/VirgulesRequises.h"
#include "engine/rules/donnees/VocatifsAppositionsRelatives.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

constexpr uint16_t kNumeroVirgule = 342;
constexpr uint8_t kRaisonRelativeExplicative = 20;
constexpr uint8_t kRaisonRelativeApposee = 19;
constexpr int kMotLequel = 211;
constexpr uint16_t kFormeRelatif = 142;
// A bit to test in the mask from DonneModesVerbe, not a value to compare: a mask of 18 contains
// it, a mask of 8 does not.
constexpr uint16_t kInfinitif = 16;

// The walk's frames as the link records that the shared tests of links
// read, root first; the last one is the link's. Each parent points into the
// vector, which is never grown afterwards (moving it keeps its elements).
std::vector<typLien> LiensDuCadre(const typCadreNoeud* cadre)
{
    // The frames are linked from the node up to the root, so they are piled up first and then read
    // backwards. A null cadre gives an empty vector.
    std::vector<const typCadreNoeud*> pile;
    for (const typCadreNoeud* c = cadre; c != nullptr; c = c->monPrecedent) pile.push_back(c);
    std::vector<typLien> liens;
    // The reservation is required: each record points at the one before it, and a reallocation
    // during the loop would leave those pointers dangling.
    liens.reserve(pile.size());
    for (auto it = pile.rbegin(); it != pile.rend(); ++it) {
        const typLien* parent = liens.empty() ? nullptr : &liens.back();
        liens.push_back(typLien{parent, (*it)->monNoeud, (*it)->maFonction, (*it)->mesDrapeaux});
    }
    return liens;
}

// Gives 0 when there is no link or no parent, a value that matches none of the functions its
// callers compare it with.
uint16_t FonctionParent(const typCadreNoeud* lien)
{
    return lien != nullptr && lien->monPrecedent != nullptr ? lien->monPrecedent->maFonction : 0;
}

void VirguleRequise(SArbre* d, int32_t categorie, uint8_t raison)
{
    // The two booleans tell which sides of d lack a comma, so a relative that has one already is
    // asked only for the other.
    DonneServicesReglesPhrase().SignaleVirgulesRequises(d, PeutRecevoirVirguleAvant(d), EstSansVirguleFinale(d),
                                                        kNumeroVirgule, categorie, raison, 2);
}

// «quoi» after a preposition in a relative on a noun (node category 487).
void VerifieQuoiApresPreposition(const typCadreNoeud* lien, SArbre* g)
{
    // A g of one of these categories is left alone: no message and no change of weight.
    if (EstCategorie(g, 121) || EstCategorie(g, 129) || EstCategorie(g, 131) || EstCategorie(g, 132)) return;
    // Read without a null test because VerifieRelative, the caller, has already turned away a null
    // lien.
    SArbre* r = lien->monNoeud;
    if (!AvecNoyau(r)) return;
    SArbre* q = r->DonneFilsGaucheSatisfaisant(&NoyauEstCategorie145);
    typContexte c;
    if (q != nullptr) {
        // A «quoi» whose word fails ANiveau1A4 is reported. One that passes it is reported only
        // when level-1 rules are open and its left child of function 223 is «pour»; otherwise the
        // link itself is rejected with a weight of 0 %.
        if (!q->DonneNoyau()->ANiveau1A4() || (PermetReglesNiveau1() && EstLexie(FilsGauche(q, 223), lexie::pour))) {
            // The word is replaced only when its introducer is not of category 5 and a replacement
            // was obtained; the message goes out in either case.
            if (!q->IntroducteurEstDeCategorie(5))
                if (Mot* lequel = q->DonneNoyau()->RemplaceParMotEternel(kMotLequel, kFormeRelatif))
                    q->MetsNoyau(lequel);
            ComposeRelativeLequelPlutotQueQuoi(c);
            SignaleAvecValeurs(q, kRelativeLequelPlutotQueQuoi, c);
        } else {
            AppliquePourcentagePoidsDernierNoeud(nullptr, lien, 0);
        }
        return;
    }
    // Without a «quoi» child, a left child of category 126 is enough to stay silent; only when
    // both are missing does the remark go to the relative itself.
    if (r->DonneFilsGaucheSatisfaisant(&NoyauEstCategorie126) != nullptr) return;
    ComposeRelativeQuoiSoutenu(c);
    SignaleAvecValeurs(r, kRelativeQuoiSoutenu, c);
}

// Adapts the shared word test to the callback signature of AAutreLectureMemeEtendue; the one below
// does the same for category 14.
bool AutreLecturePreposition4(Mot* mot, void* /*argument*/)
{
    return MotEstPreposition4NonMarquee(mot);
}

bool AutreLecturePreposition14(Mot* mot, void* /*argument*/)
{
    return MotEstPreposition14NonMarquee(mot);
}

// The relative pronoun that the antecedent A calls for.
const char* PronomRelatifPour(SArbre* a)
{
    // Tested ahead of gender and number, since «quoi» does not vary.
    if (ATrait(a, 1432)) return "quoi";
    // Only number 1 counts as singular and only gender 2 as feminine, so open values fall to the
    // plural and the masculine. Gender 2 with number 2 gives "lesquelles"; gender 3 with number 1
    // gives "lequel".
    const bool singulier = a->DonneNombre() == 1;
    if (a->DonneGenre() == 2) return singulier ? "laquelle" : "lesquelles";
    return singulier ? "lequel" : "lesquels";
}

}  // namespace

// Ends in one of three ways: silence, a remark that leaves the commas to the writer, or a request
// for the commas. The remark is possible only when g has a determiner.
void VerifieVirgulesRelative(const typCadreNoeud* lien, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyaux(g, d) || AlerteVirgules() < 2 || FonctionParent(lien) == 35) return;
    if (!PeutRecevoirVirguleAvant(d) && !EstSansVirguleFinale(d)) return;
    // The vector must stay alive to the end of the function, because dernier points into it and is
    // used again by the last weighting.
    const std::vector<typLien> liens = LiensDuCadre(lien);
    const typLien* dernier = liens.empty() ? nullptr : &liens.back();
    SArbre* det = FilsGauche(g, fonction::determinant);
    if (AvecNoyau(det)) {
        // False for a g of category 68 without sense trait 1811 whose determiner lacks trait 1068.
        // That makes simple false too, so such a noun gets the remark, not the request.
        const bool ouvert = !EstCategorie(g, 68) || UnSensATrait(g, 1811) || ATrait(det, 1068);
        const uint16_t parent = FonctionParent(lien);
        // A g of category 45 whose determiner has trait 1068 or 1072 needs one of the listed
        // excuses. With trait 1072, no left child on the determiner and a parent function of 0,
        // only the test on d and dernier can still save it from the remark.
        const bool simple =
            ouvert &&
            (!EstCategorie(g, 45) || !(ATrait(det, 1068) || ATrait(det, 1072)) ||
             FilsGauche(det, fonction::determinantOuIntroducteur) != nullptr || parent == 268 || parent == 85 ||
             (EstNoeud481SousLexie185AvecSujet122(d, g, dernier) && d->DonneCategorie() != 481));
        if (!simple) {
            typContexte c;
            ComposeRelativeExplicativeRemarque(c, d, g);
            SignaleAvecValeurs(d, kRelativeExplicativeRemarque, c);
            PondereNoeud481SousLexie185(d, g, dernier);
            return;
        }
    }
    // A g of category 68 goes on to the request whatever d is; one of category 109 only with a d
    // from this list; the others stop here.
    if (!EstCategorie(g, 68) && !(EstCategorie(g, 109) && DeCategorie(d, {481, 482, 484, 486, 489, 493}))) return;
    VirguleRequise(d, 593, kRaisonRelativeExplicative);
    PondereNoeud481SousLexie185(d, g, dernier);
}

// At most one case of the switch applies, by the category of d. The two tests after it look at g
// alone and run for every category, so one relative can draw several messages.
void VerifieRelative(const typCadreNoeud* lien, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyaux(g, d) || lien == nullptr) return;
    typContexte c;
    switch (d->DonneCategorie()) {
        case 482:
            if (g->DonneCategorie() != 68 && AlerteVirgules() >= 2) VirguleRequise(d, 591, kRaisonRelativeApposee);
            break;
        case 486:
        case 497:
            if (EstCategorie(g, 45) && !UnSensATrait(g, 1645) && !UnSensATrait(g, 10191) && !UnSensATrait(g, 1466)) {
                ComposeRelativeQuiPrepositionPersonne(c, g);
                SignaleAvecValeurs(d, kRelativeQuiPrepositionPersonne, c);
            }
            break;
        case 487: VerifieQuoiApresPreposition(lien, g); break;
        case 488:
            // A relative whose modes include the infinitive draws no message, since «dont» cannot
            // introduce an infinitive.
            if ((d->DonneModesVerbe() & kInfinitif) == 0) {
                SArbre* quoi = d->DonneFilsGaucheSatisfaisant(&NoyauEstCategorie145);
                ComposeRelativeDontPlutotQueDeQuoi(c);
                // The message goes on the «quoi» when it is found, else on the whole relative.
                SignaleAvecValeurs(quoi != nullptr ? quoi : d, kRelativeDontPlutotQueDeQuoi, c);
            }
            break;
        default: break;
    }
    if (ATrait(g, 1438)) {
        // A fresh context keeps this text apart from what a case above may have composed in c.
        typContexte p;
        ComposeRelativeComplementDePronom(p, g);
        SignaleAvecValeurs(g, kRelativeComplementDePronom, p);
    }
    if (EstCategorieArbre370PronomRelatif145(g)) {
        typContexte p;
        ComposeRelativeDeQuoiPopulaire(p);
        SignaleAvecValeurs(g, kRelativeDeQuoiPopulaire, p);
    }
}

// Builds one message piece by piece in a single context, so the order of the Compose calls is the
// order of the text. Here p is the descendant of g found by function 61, and a is the antecedent.
void VerifieQueRelatifFautif(const typCadreNoeud* lien, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyaux(g, d)) return;
    SArbre* p = g->ChercheDescendantDeFonctionB(61);
    const CheminParcours chemin(lien);
    SArbre* a = DonneAntecedentPronomRelatif(chemin.DonneMaillon());
    // A «que» the lexicon does not read as a relative pronoun answers
    // itself: no antecedent is known then.
    if (a == d) a = nullptr;
    typContexte c;
    // No usable p is a normal outcome: the text then names no preposition and suggests no pronoun.
    if (!AvecNoyau(p)) {
        ComposeQueRelatifFautifSansPreposition(c);
    } else {
        ComposeQueRelatifFautifAvecPreposition(c, p);
        // The first match wins: the word's own category 4 or another reading accepted by the first
        // test, then one accepted by the second, then the general wording.
        if (p->DonneCategorie() == 4 || p->AAutreLectureMemeEtendue(&AutreLecturePreposition4, nullptr))
            ComposeQueRelatifFautifLaPreposition(c, p);
        else if (p->AAutreLectureMemeEtendue(&AutreLecturePreposition14, nullptr))
            ComposeQueRelatifFautifLaPrepositionDe(c, p);
        else
            ComposeQueRelatifFautifUnePreposition(c);
        // An antecedent of gender 2 and number 1 without trait 1432 gives "laquelle". When none is
        // known, the text speaks of a pronoun without choosing one.
        if (AvecNoyau(a))
            ComposeQueRelatifFautifSuiviDuPronom(c, PronomRelatifPour(a));
        else
            ComposeQueRelatifFautifSuiviDUnPronom(c);
    }
    // Closes the text in both branches, so it must stay after them and before the report.
    ComposeQueRelatifFautifExemple(c);
    SignaleAvecValeurs(d, kQueRelatifFautifSansPreposition, c);
}
