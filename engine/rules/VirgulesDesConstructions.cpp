/*
 * A set of independent rule checks, one per kind of construction, which ask for missing commas and
 * in some cases also test agreement or lower a weight. Most follow the same path: make sure the
 * nodes have a head word, read the comma setting, narrow the cases at the lower settings, then
 * test each side of the node and hand both results to one shared helper. Agreement checks and
 * wrong-comma messages do not depend on that setting, so an early return on it must not be placed
 * above them. The numeric arguments of a request are, in order, message number, category, reason
 * and gravity.
 */
#include "engine/rules/VirgulesDesConstructions.h"
#include "engine/rules/VirgulesRequises.h"

#include <cstdint>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesForces.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordAdjectifNom.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/DesaccordSujetVerbe.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/rules/donnees/TextesAccords.h"
#include "engine/rules/donnees/TextesVirgules.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using namespace outils_noeud;

namespace {

// The node's marks read here: a governor under which a theme is a clear
// case, an attribute that a comma pause may open, a comma pause that asks
// for the comma before it.
constexpr uint64_t kGouverneurDeTheme = 0x1000;
constexpr uint64_t kAttributApresPause = 0x100000;
constexpr uint64_t kPauseAEncadrer = 0x4000000;

void Requiert(SArbre* noeud, bool avant, bool apres, uint16_t numero, int32_t categorie, uint8_t raison,
              uint8_t gravite)
{
    // Lets callers pass the results of the two side tests directly: when neither side lacks a
    // comma, nothing is reported.
    if (!avant && !apres) return;
    DonneServicesReglesPhrase().SignaleVirgulesRequises(noeud, avant, apres, numero, categorie, raison, gravite);
}

}  // namespace

void VerifieRencherissement(const typCadreNoeud* lien, SArbre* g, SArbre* d, uint8_t passe)
{
    if (!AvecNoyaux(g, d)) return;
    if (passe == 0 && EstLexie(g, 926)) return;
    bool desaccord = false;
    VerifieAccordElementsComparaison(d, g, lien, desaccord);
    // A disagreement lowers the weight only in certain positions, found by climbing the link's
    // predecessors, any of which may be null.
    if (desaccord && d->DonneCategorie() == 225 && lien != nullptr) {
        const typCadreNoeud* lg = lien->monPrecedent;
        bool pondere = false;
        if (EstCategorie(g, 45) && lg != nullptr && lg->monPrecedent != nullptr) {
            SArbre* haut = lg->monPrecedent->monNoeud;
            // Function 85 counts under any upper node, whereas 78 needs one of category 208 and 82
            // one of category 51. Function 78 under category 51, for example, changes nothing.
            pondere = lg->maFonction == 85 || (EstCategorie(haut, 208) && lg->maFonction == 78) ||
                      (EstCategorie(haut, 51) && lg->maFonction == 82);
        } else if (EstCategorieArbreDeClasse632(g) || EstCategorie(g, 45)) {
            // Here the deciding function is read one link higher than in the branch above. A G of
            // category 45 that arrives here because its chain is too short finds no such link and
            // is not weighted.
            const typCadreNoeud* deux = lg != nullptr ? lg->monPrecedent : nullptr;
            pondere = deux != nullptr && deux->monPrecedent != nullptr && deux->maFonction == 85;
        }
        if (pondere) AppliquePourcentagePoidsDernierNoeud(nullptr, lien, 75);
    }
    // The comma is asked whether or not the agreement failed.
    if (AlerteVirgules() != 0) Requiert(d, PeutRecevoirVirguleAvant(d), EstSansVirguleFinale(d), 342, 594, 23, 2);
}

void VerifieVirguleReprisePrecision(const typCadreNoeud* /*lien*/, SArbre* /*g*/, SArbre* d, uint8_t /*passe*/)
{
    const uint8_t alerte = AlerteVirgules();
    if (alerte == 0 || !AvecNoyau(d)) return;
    SArbre* f = FilsGauche(d, 149);
    // Two separate requests: before the left child of function 149 from setting 1, and after D
    // itself, for category 272, only from setting 2 and with gravity 0. Both can be made in one
    // call.
    if (f != nullptr && PeutRecevoirVirguleAvant(f)) Requiert(f, true, false, 342, 601, 9, 2);
    if (alerte >= 2 && d->DonneCategorie() == 272 && EstSansVirguleFinale(d)) Requiert(d, false, true, 342, 601, 9, 0);
}

void VerifieVirguleDevantAttribut(const typCadreNoeud* lien, SArbre* g, SArbre* /*d*/, uint8_t /*passe*/)
{
    if (!AvecNoyau(g)) return;
    const typCadreNoeud* lg = lien != nullptr ? lien->monPrecedent : nullptr;
    // In this position a comma before G is wrong, and the setting is not consulted. A G that
    // carries the pause mark gets no message; the percentage of 60 is applied instead. Either way
    // the function ends here, so the request further down never contradicts this case.
    if (lg != nullptr && (lg->maFonction == fonction::attributDuSujet || lg->maFonction == 46) &&
        g->DonneCategorie() != 353) {
        if (AMarque(g, kAttributApresPause)) {
            AppliquePourcentagePoidsDernierNoeud(nullptr, lien, 60);
            return;
        }
        typContexte c;
        ComposeVirguleDevantAttribut(c, g->DonneNoeudDesFils());
        const ValeursDetection& v = kVirguleDevantAttribut;
        DonneServicesReglesPhrase().SignaleSurVirgulesExtremes(g, true, false, v.type, v.gravite, v.numero, &c,
                                                               v.categorie, v.extra);
        return;
    }
    // Outside that position the rule works the other way and asks for a comma after G, provided
    // the search forward finds a coordinating conjunction.
    if (AlerteVirgules() != 0 && EstSansVirguleFinale(g) &&
        g->ChercheMotSuivant(&Rappel<MotEstConjonctionDeCoordination157>, nullptr) != nullptr)
        Requiert(g, false, true, 342, 591, 26, 2);
}

void VerifieVirguleApresPause(const typCadreNoeud* /*lien*/, SArbre* g, SArbre* /*d*/, uint8_t passe)
{
    if (!AvecNoyau(g) || !AMarque(g, kPauseAEncadrer) || passe == 0) return;
    const uint8_t alerte = AlerteVirgules();
    if (alerte == 0) return;
    // At setting 1 the node must be of category 225 or be recognised as a construction to set off;
    // higher settings take any node with the mark.
    if (alerte == 1 && g->DonneCategorie() != 225 && !EstConstructionAEncadrer(g, nullptr, true)) return;
    // A bare «non» for which the search backwards finds a coordinating conjunction, as in «et
    // non», takes no comma.
    if (EstLexie(g, lexie::non) && g->SansFilsGauche(false) &&
        g->ChercheMotPrecedent(&Rappel<MotEstConjonctionDeCoordination164>, nullptr) != nullptr)
        return;
    // At least two tokens must come before G: with 0 or 1 the comma would fall at the very start
    // of the sentence or after its first token.
    if (g->CompteJetonsAvant() > 1) Requiert(g, true, false, 342, 591, 22, 2);
}

void VerifieVirguleTheme(const typCadreNoeud* /*lien*/, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    const uint8_t alerte = AlerteVirgules();
    if (!AvecNoyau(d) || alerte == 0) return;
    // At setting 1 the governor must carry mark 0x1000; from 2 the missing comma is enough.
    if ((alerte >= 2 || AMarque(g, kGouverneurDeTheme)) && EstSansVirguleFinale(d))
        Requiert(d, false, true, 342, 592, 18, 2);
}

void VerifieVirguleRepriseSujet(const typCadreNoeud* /*lien*/, SArbre* /*g*/, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyau(d) || AlerteVirgules() < 2) return;
    const uint16_t k = d->DonneCategorie();
    // Category 109 qualifies only without significant children, category 511 with or without them.
    if ((k == 109 && d->SansFilsSignificatif(false)) || k == 511)
        Requiert(d, PeutRecevoirVirguleAvant(d), EstSansVirguleFinale(d), 342, 404, 17, 2);
}

void VerifieVirguleExpressionEmotion(const typCadreNoeud* /*lien*/, SArbre* g, SArbre* /*d*/, uint8_t /*passe*/)
{
    if (AvecNoyau(g) && AlerteVirgules() >= 2 && PeutRecevoirVirguleAvant(g)) Requiert(g, true, false, 342, 593, 11, 2);
}

void VerifieVirguleParticipiale(const typCadreNoeud* /*lien*/, SArbre* /*g*/, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyau(d) || AlerteVirgules() < 2) return;
    const bool avant = PeutRecevoirVirguleAvant(d);
    const bool apres = EstSansVirguleFinale(d);
    // A coordinating word before D excuses the comma before it only when the one after is already
    // there. If the comma after is missing, both sides are reported as the tests found them.
    if (!apres && (!avant || d->ChercheMotPrecedent(&Rappel<EstMotCoordonnant>, nullptr) != nullptr)) return;
    Requiert(d, avant, apres, 342, 593, 16, 2);
}

void VerifieVirguleLieuDate(const typCadreNoeud* /*lien*/, SArbre* /*g*/, SArbre* d, uint8_t /*passe*/)
{
    // The only request here made under number 346 instead of 342, which is why the helper takes
    // the number as an argument.
    if (AvecNoyau(d) && AlerteVirgules() >= 1 && EstSansVirguleFinale(d)) Requiert(d, false, true, 346, 677, 12, 2);
}

void VerifieElementIncident(const typCadreNoeud* /*lien*/, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyau(d)) return;
    // D may really be the participle of a compound tense. The return also skips the agreement
    // check at the end, which would make no sense for such a reading.
    if (PeutRecevoirVirguleAvant(d) && EstParticipeApresAuxiliairePossible(d, g)) return;
    const uint8_t alerte = AlerteVirgules();
    // An incidental clause comments on a clause: under a governor without a
    // verbal node (a misread noun taken for a verb under a numeral, say) the
    // commas are not asked.
    const bool sousProposition = AvecNoyau(g) && AvecNoyau(g->DonneNoeudVerbal());
    if (sousProposition && ((alerte >= 1 && d->EstVerbe()) || (alerte >= 2 && NoyauEstLexie117AvecFilsDroit248(d)))) {
        bool apres = EstSansVirguleFinale(d);
        // For these imperatives the comma after is a doubtful case, asked only from setting 2; the
        // comma before is still asked at setting 1.
        if (EstImperatifNousLexie613Ou820(d)) apres = apres && alerte >= 2;
        Requiert(d, PeutRecevoirVirguleAvant(d), apres, 342, 597, 7, 2);
    }
    // This check is independent of the commas and of the setting. The agreement call corrects D
    // and reports through the two flags what it changed; if nothing changed, there is nothing to
    // signal.
    if (EstSiNecessaireSansComplement(d, false) && d->DonneNombre() == 2) {
        bool genreChange = false;
        bool nombreChange = false;
        AccordeAuMasculinSingulierSiVariable(d, genreChange, nombreChange);
        if (genreChange || nombreChange) {
            typContexte c;
            ComposeSiNecessaireInvariable(c, d->DonneNoeudDesFils(), d->DonneNoeudDesFils());
            SignaleAvecValeurs(d, kSiNecessaireInvariable, c);
        }
    }
}

void VerifieVirguleMiseEnEvidence(const typCadreNoeud* /*lien*/, SArbre* g, SArbre* d, uint8_t passe)
{
    if (!AvecNoyaux(g, d)) return;
    const bool adjacent = EstSujetLexie115Adjacent(g, d, nullptr);
    // Adjacency replaces the permission of the level 1 rules. It counts again below, where setting
    // 1 accepts adjacent cases only.
    if (!ForceOuPermetReglesNiveau1(passe != 0) && !adjacent) return;
    if (d->DonneCategorie() == 463 || g->DonnePoids() < 64) return;
    const uint8_t alerte = AlerteVirgules();
    if (alerte == 0 || (alerte == 1 && !adjacent)) return;
    // At most one side is asked, the one facing G: before D when D follows G, after D when D
    // precedes it.
    const bool avant = SArbre::Precede(g, d) && PeutRecevoirVirguleAvant(d);
    const bool apres = SArbre::Precede(d, g) && EstSansVirguleFinale(d);
    Requiert(d, avant, apres, 342, 600, 14, 2);
}

void VerifieVirguleIncise(const typCadreNoeud* /*lien*/, SArbre* /*g*/, SArbre* d, uint8_t /*passe*/)
{
    if (AvecNoyau(d) && AlerteVirgules() >= 1 && d->DonneCategorie() == 151 && EstSansVirguleFinale(d))
        Requiert(d, false, true, 342, 593, 27, 2);
}

void VerifieEpitheteDetachee(const typCadreNoeud* lien, SArbre* /*g*/, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyau(d)) return;
    // The comma comes first because the returns below concern only the agreement part.
    if (AlerteVirgules() >= 1) Requiert(d, PeutRecevoirVirguleAvant(d), EstSansVirguleFinale(d), 342, 593, 6, 2);
    SArbre* c = FilsDroit(d, 80);
    // S is the subject inside the clause attached to D, and R the subject reached by climbing from
    // the link. The agreement is tested between these two, and all three nodes must have a head
    // word.
    SArbre* s = Fils(c, fonction::sujet);
    const CheminParcours chemin(lien);
    SArbre* r = DonneSujetDuLien(chemin.DonneMaillon());
    if (!AvecNoyau(c) || !AvecNoyau(s) || !AvecNoyau(r)) return;
    bool nombreChange = false;
    bool genreChange = false;
    VerifieAccordEnNombre(s, r, false, nombreChange);
    VerifieGenresCompatibles(s, r, false, genreChange);
    if (nombreChange) {
        typContexte ctx;
        ComposeReferentDuSujet(ctx, s->DonneNoeudDesFils(), r->DonneNoeudDesFils());
        SignaleAvecValeurs(s, kReferentDuSujet, ctx);
    }
    SArbre* v = c->DonneNoeudVerbal();
    if (!AvecNoyau(v)) return;
    bool sansTroisieme = false;
    // Persons are bits, 4 being the third. A verb with persons 5 is narrowed to 4 without a
    // message, since the third was among its readings; one with persons 1 is forced to 4 and
    // reported; one at 4 is untouched.
    if (v->DonnePersonnes() != 4) {
        sansTroisieme = (v->DonnePersonnes() & 4) == 0;
        v->ImposePersonne(4);
    }
    bool signale = sansTroisieme;
    // The verb takes the number of S. A gap in number is reported even when the person was right,
    // and a gap in both still gives a single message.
    if (v->DonneNombre() != s->DonneNombre()) {
        AccordeEnNombre(v, static_cast<uint8_t>(s->DonneNombre()), false);
        signale = true;
    }
    // The disagreement of person and number together, extra byte 0.
    if (signale) SignaleDesaccordSujetVerbe(v, s, 57, 0);
}
