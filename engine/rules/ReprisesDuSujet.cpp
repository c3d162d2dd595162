// The rules keyed by function of a word that takes up the subject of its
// verb: a pronoun or adjective after the verb and the repeated subject
// particle of informal Quebec interrogatives (258), «tout» and «tous» in
// apposition to the subject (285), «l’un … l’autre» and the numerals that
// refer to the subject (283), and the informal «nous» or «moi et …» taking
// up «on» (34, 235). The subject of G is searched from G's own link, but in
// the rule of 258, which takes G's subject child.

#include "engine/rules/ReprisesDuSujet.h"

#include <cstdint>

#include "engine/diagnostics/FiltreRemarquesUsage.h"
#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/NoeudsRegles.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/mots/ReglagesForces.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/AccordsModifieursEtComparaisons.h"
#include "engine/rules/OutilsReprises.h"
#include "engine/rules/PredicatsValidation.h"
#include "engine/rules/donnees/AccordsReprises.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_reprises::Designe;
using outils_reprises::GenresPuisNombres;
using outils_reprises::NombresPuisGenres;
using outils_reprises::SujetDuGouverneur;

namespace {

// The Quebec region of the settings.
constexpr uint8_t kRegionQuebec = 3;
// The usage remark of the repeated interrogative particle.
constexpr uint16_t kRemarqueParticuleInterrogative = 147;

// A gender to settle a word to: masculine or feminine (an open or unknown
// gender settles nothing).
bool EstGenreFixe(uint16_t genre)
{
    return genre == 1 || genre == 2;
}

// The subject a word after the verb takes up (step 4 of «tout»): the
// antecedent of a relative pronoun, the attribute or the complement of a
// demonstrative, else the subject itself.
SArbre* SujetRepris(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* r, bool passe)
{
    // Category 128 looks for its antecedent in any pass, category 142 in a forced pass alone. If
    // no antecedent with a head word is found, the pronoun itself stays the reference.
    if (EstCategorie(r, 128) || (passe && EstCategorie(r, 142))) {
        CheminParcours chemin(lien != nullptr ? lien->monPrecedent : nullptr);
        chemin.Empile(r, 270, 0);
        SArbre* a = DonneAntecedentPronomRelatif(chemin.DonneMaillon());
        return AvecNoyau(a) ? a : r;
    }
    // The attribute is preferred to the complement. The complement is accepted just when its
    // number is exactly 2, so one that is singular or open leaves the demonstrative as the
    // reference.
    if (EstCategorie(r, 122)) {
        SArbre* attribut = FilsDroit(gouverneur, fonction::attributDuSujet);
        if (DeClasse(attribut, 633)) return attribut;
        SArbre* complement = FilsDroit(gouverneur, 129);
        if (DeClasse(complement, 633) && complement->DonneNombreOctet() == 2) return complement;
    }
    return r;
}

}  // namespace

// Two independent steps: the agreement with the subject, which depends on the pass, then the
// particle remark, which does not. A dependant can go through both.
void VerifieRepriseSujet(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t passe)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    SArbre* sujet = FilsGauche(gouverneur, fonction::sujet);
    if (!AvecNoyau(sujet)) return;
    if (ForceOuPermetReglesNiveau1(passe != 0)) {
        // This return leaves the whole rule, so a subject of category 276 gets no particle remark
        // either.
        if (sujet->DonneCategorie() == 276) return;
        if (NombresPuisGenres(dependant, sujet, false)) {
            typContexte contexte;
            ComposeRepriseSujetAccord(contexte, Designe(dependant), Designe(sujet));
            SignaleAvecValeurs(dependant, kRepriseSujetAccord, contexte);
        }
    }
    if (!EstLexie(dependant, lexie::tu) || DonneReglagesPredicats().auteur.region != kRegionQuebec) return;
    const LiensDeCadre liens(lien);
    // The filter is asked before anything is marked or composed, so a muted remark leaves the
    // subject untouched.
    if (!RemarqueDUsageEstASignaler(kRemarqueParticuleInterrogative, liens.DonneLien())) return;
    typContexte contexte;
    if (EstLexie(sujet, lexie::tu)) {
        // When subject and particle are the same word, the subject is the one marked superfluous
        // and it carries the detection; the dependant only supplies the text shown. With another
        // subject the remark falls on the particle and nothing is marked.
        sujet->MarqueMotsSuperflus();
        ComposeParticuleInterrogativeRepetee(contexte, Designe(dependant), Designe(dependant));
        SignaleAvecValeursListe3(sujet, kParticuleInterrogativeRepetee, contexte);
        return;
    }
    ComposeParticuleInterrogativeOrale(contexte, Designe(dependant));
    SignaleAvecValeurs(dependant, kParticuleInterrogativeOrale, contexte);
}

// x is the word that must agree with the subject: the dependant, or its complement when the
// dependant is an invariable «tout». The reference q may differ from the subject r, as SujetRepris
// decides.
void VerifieRepriseTout(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t passe)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    SArbre* x = dependant;
    // «tout» before its complement is brought back to masculine singular: gender 2 and number 2
    // both become 1, under a single message. An open value, 3, is left as it is. The complement
    // then takes over as x.
    if (dependant->DonneCategorie() == 523) {
        SArbre* p = FilsDroit(dependant, 91);
        if (!AvecNoyau(p)) return;
        bool change = false;
        if (dependant->DonneGenre() == 2) {
            AccordeEnGenre(dependant, 1, false);
            change = true;
        }
        if (dependant->DonneNombre() == 2) {
            AccordeEnNombre(dependant, 1, false);
            change = true;
        }
        if (change) {
            typContexte contexte;
            ComposeToutInvariableAvecComplement(contexte, Designe(dependant), Designe(p));
            SignaleAvecValeurs(dependant, kToutInvariableAvecComplement, contexte);
        }
        x = p;
    } else if (EstCategorie(gouverneur, 208)) {
        // A governor of category 208 stops the rule just for a dependant that is not of category
        // 523.
        return;
    }
    if (!gouverneur->EstVerbe()) return;
    SArbre* r = SujetDuGouverneur(lien, gouverneur);
    if (!AvecNoyau(r)) return;
    SArbre* q = SujetRepris(lien, gouverneur, r, passe != 0);
    // The number is read before the plural is imposed on q, and the order matters: the tests on a
    // below, including the choice of «tu», rely on the number q had at first.
    const uint8_t a = q->DonneNombreOctet();
    ImposePlurielNecessaire(q, 494);
    // When the reference is itself a verb, the subject is unstated and the verb gives the number.
    // The test on the modes is an equality, not a mask: a verb that has mode 8 among others is
    // skipped.
    if (q->EstVerbe()) {
        if (q->DonneModes() != 8) return;
        // A dependant placed before a governor in mode 16 is taken as a poor reading: the root is
        // lowered and no agreement is attempted.
        if (SArbre::Precede(dependant, gouverneur) && gouverneur->DonneModes() == 16) {
            AbaisseRacine(lien, 0);
            return;
        }
        if (a == x->DonneNombre()) return;
        AccordeEnNombre(x, a, false);
        typContexte contexte;
        // The unstated pronoun is rebuilt for the message: a at 1 gives «tu»; otherwise person 2
        // gives «vous», and the rest gives «nous».
        ComposeRepriseSujetSousEntendu(contexte, Designe(x),
                                       a == 1                     ? "tu"
                                       : q->DonnePersonnes() == 2 ? "vous"
                                                                  : "nous",
                                       Designe(q));
        SignaleAvecValeurs(x, kRepriseSujetSousEntendu, contexte);
        return;
    }
    if (EstCoordinationTousEtToutes(dependant)) {
        // «tous et toutes» is never made to agree. A subject that is neither singular nor feminine
        // is accepted: a 2 with gender 1 returns in silence, while a 1, or gender 2, is told on q.
        if (a != 1 && q->DonneGenreOctet() != 2) return;
        typContexte contexte;
        ComposeTousEtToutesSujetMasculinPluriel(contexte);
        SignaleAvecValeurs(q, kTousEtToutesSujetMasculinPluriel, contexte);
        return;
    }
    if (!NombresPuisGenres(x, q, false)) return;
    SArbre* infinitif = ChercheFilsFinalSatisfaisant(gouverneur, &EstVerbalInfinitifNonEcarte);
    // The agreement has already been made at this point; an infinitive placed before the dependant
    // withholds the message and does not undo it.
    if (infinitif != nullptr && SArbre::Precede(infinitif, dependant)) return;
    typContexte contexte;
    // The message names r, the subject found, even when the agreement came from the antecedent or
    // attribute q.
    ComposeRepriseDuSujetAccord(contexte, Designe(x), Designe(r));
    SignaleAvecValeurs(x, kRepriseDuSujetAccord, contexte);
}

// «l’un … l’autre» can bring two words to settle, the dependant and its repeated word r. Whether
// the dependant is the numeral «un» decides between a singular that is told and a plural imposed
// in silence.
void VerifieRepriseInsistance(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    // A group with a plural determiner is handed over whole to the numeral rule, which looks up
    // the subject again for itself.
    if (EstGroupeNominalADeterminantPluriel(dependant, false, false)) {
        VerifieRepriseNumerale(lien, gouverneur, dependant);
        return;
    }
    SArbre* sujet = SujetDuGouverneur(lien, gouverneur);
    if (!AvecNoyau(sujet)) return;
    ImposePlurielNecessaire(sujet, 129);
    // The repeated word; every step on it is skipped without one.
    SArbre* r = FilsDroit(dependant, 91);
    if (!AvecNoyau(r)) r = nullptr;
    const bool un = EstLexie(dependant, lexie::unNombre);
    for (SArbre* n : {dependant, r}) {
        if (n == nullptr) continue;
        if (!un) {
            // Outside «un», both words are made plural without a message. With «un», a word whose
            // number is not already 1 is made singular and told, once per word.
            AccordeEnNombre(n, 2, false);
        } else if (n->DonneNombre() != 1) {
            AccordeEnNombre(n, 1, false);
            SignaleOccurrenceAuSingulier(n);
        }
    }
    const uint16_t g = DonneGenreReferent(sujet);
    if (un) {
        const uint16_t gd = dependant->DonneGenre();
        // A referent gender of 0 settles nothing. An open one, 3, is closed from the dependant,
        // and this is the one settling in the rule that passes true, so it propagates from the
        // subject. A fixed one is imposed on the dependant and told.
        if (gd != g && g != 0) {
            if (g == 3) {
                AccordeEnGenre(sujet, static_cast<uint8_t>(gd), true);
            } else {
                AccordeEnGenre(dependant, static_cast<uint8_t>(g), false);
                typContexte contexte;
                ComposeRepriseInsistanceGenreSujet(contexte, Designe(dependant), Designe(sujet));
                SignaleAvecValeurs(dependant, kRepriseInsistanceGenreSujet, contexte);
            }
        }
        // The dependant's gender is read again here, after the step above. With g 2 and both words
        // masculine, the dependant turns feminine first, then r follows it and gets a message of
        // its own.
        if (r != nullptr && r->DonneGenre() != dependant->DonneGenre()) {
            AccordeEnGenre(r, static_cast<uint8_t>(dependant->DonneGenre()), false);
            typContexte contexte;
            ComposeRepriseInsistanceDeuxOccurrences(contexte, Designe(r));
            SignaleAvecValeurs(r, kRepriseInsistanceDeuxOccurrences, contexte);
        }
    } else if (EstGenreFixe(g)) {
        AccordeEnGenre(dependant, static_cast<uint8_t>(g), false);
        if (r != nullptr) AccordeEnGenre(r, static_cast<uint8_t>(g), false);
    }
    // Read after the plural was imposed, so this concerns a subject that is still singular.
    if (sujet->DonneNombreOctet() == 1) SignaleRepriseDUnSingulier(sujet, dependant);
}

// Reached from VerifieRepriseInsistance, and callable on its own, hence the tests repeated at the
// start. The numeral n, when there is one, settles its gender with the subject first; the
// determiner and the dependant then copy it.
void VerifieRepriseNumerale(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    SArbre* sujet = SujetDuGouverneur(lien, gouverneur);
    if (!AvecNoyau(sujet)) return;
    ImposePlurielNecessaire(sujet, 494);
    AccordeEnNombre(dependant, 2, false);
    const uint16_t a = DonneGenreReferent(sujet);
    SArbre* det = FilsGauche(dependant, fonction::determinant);
    if (!AvecNoyau(det)) det = nullptr;
    // The numeral hangs from the dependant under a different function according to whether a
    // determiner is present.
    SArbre* n = FilsGauche(dependant, det != nullptr ? 234 : 289);
    if (!AvecNoyau(n)) {
        // Without a numeral, the gender is imposed on the group in silence, and a referent gender
        // of 0 or 3 leaves it as written.
        if (EstGenreFixe(a)) {
            if (det != nullptr) AccordeEnGenre(det, static_cast<uint8_t>(a), false);
            AccordeEnGenre(dependant, static_cast<uint8_t>(a), false);
        }
    } else {
        bool nombre = false;
        if (n->DonneNombre() != 2) {
            AccordeEnNombre(n, 2, false);
            nombre = true;
        }
        bool genre = false;
        // With a 2 and n masculine, n becomes feminine and the change is noted. With a 3, the
        // subject takes the gender of n instead and nothing is told. With a 0, n keeps its own.
        if (a != n->DonneGenre() && a != 0) {
            if (a == 3) {
                AccordeEnGenre(sujet, static_cast<uint8_t>(n->DonneGenre()), true);
            } else {
                AccordeEnGenre(n, static_cast<uint8_t>(a), false);
                genre = true;
            }
        }
        // This must come after n is settled: gn is its final gender, which the determiner and the
        // dependant copy.
        const uint8_t gn = static_cast<uint8_t>(n->DonneGenre());
        if (det != nullptr) AccordeEnGenre(det, gn, false);
        AccordeEnGenre(dependant, gn, false);
        typContexte contexte;
        // One message at most tells the agreement of the numeral; the two flags choose its
        // wording. The number alone does not involve the subject, so that message leaves it out.
        if (genre && nombre) {
            ComposeRepriseNumeraleGenreNombre(contexte, Designe(n), Designe(dependant), Designe(sujet));
            SignaleAvecValeurs(n, kRepriseNumeraleGenreNombre, contexte);
        } else if (genre) {
            ComposeRepriseNumeraleGenre(contexte, Designe(n), Designe(dependant), Designe(sujet));
            SignaleAvecValeurs(n, kRepriseNumeraleGenre, contexte);
        } else if (nombre) {
            ComposeRepriseNumeraleNombre(contexte, Designe(n), Designe(dependant));
            SignaleAvecValeurs(n, kRepriseNumeraleNombre, contexte);
        }
        // These two remarks concern a numeral used without a determiner and are asked for even
        // when an agreement message was just posted.
        if (det == nullptr) {
            SignaleNumeralSuperieurACinq(dependant, 2);
            SignaleTournureNumeraleSoutenue(n, dependant);
        }
    }
    if (sujet->DonneNombreOctet() == 1) SignaleRepriseDUnSingulier(sujet, dependant);
}

// The number of the subject is not tested here: both callers have checked that it is 1. The
// subject «ce» is exempt. The wording depends on whether the subject's number can vary.
void SignaleRepriseDUnSingulier(SArbre* sujet, SArbre* dependant)
{
    if (!AvecNoyaux(sujet, dependant) || EstLexie(sujet, lexie::cePronomSujet)) return;
    typContexte contexte;
    if (sujet->EstNombreVariable()) {
        ComposeRepriseDUnSingulierVariable(contexte, Designe(sujet), Designe(dependant));
        SignaleAvecValeurs(sujet, kRepriseDUnSingulierVariable, contexte);
        return;
    }
    ComposeRepriseDUnSingulierFixe(contexte, Designe(sujet), Designe(dependant));
    SignaleAvecValeurs(sujet, kRepriseDUnSingulierFixe, contexte);
}

void VerifieRepriseSujetOn(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    SArbre* sujet = SujetDuGouverneur(lien, gouverneur);
    if (!AvecNoyau(sujet)) return;
    const uint16_t modes = gouverneur->DonneModes();
    // For a governor whose modes are exactly 16 or 32, a dependant that cannot go with the subject
    // counts against the reading: the root is lowered and no message is posted. A subject that is
    // a verb escapes this and ends the rule just after.
    if ((modes == 16 || modes == 32) && !sujet->EstVerbe() && !EstCompatibleAvecSujet(sujet, dependant, false, true)) {
        AbaisseRacine(lien, 0);
        return;
    }
    if (sujet->EstVerbe()) return;
    if (EstLexie(sujet, lexie::on) || EstLexie(sujet, lexie::nousSujet)) {
        const bool nous = EstLexie(dependant, lexie::nousTonique) || EstLexie(dependant, lexie::nousMeme);
        // «moi et …» has to be a coordination, so a lone «moi» does not count as taking up «on»
        // and goes to the general agreement below.
        const bool moiEt =
            dependant->EstCoordination() && (EstLexie(dependant, lexie::moiTonique) || EstLexie(dependant, 838));
        if (nous || moiEt) {
            // «nous» taking up the subject «nous» is regular and ends the rule. Taking up «on», it
            // gets a familiar-usage remark with no agreement, since «on» and «nous» are not
            // expected to match.
            if (EstLexie(sujet, lexie::nousSujet)) return;
            typContexte contexte;
            if (moiEt) {
                ComposeRepriseOnParMoiEtFamiliere(contexte);
                SignaleAvecValeurs(dependant, kRepriseOnParMoiEtFamiliere, contexte);
            } else {
                ComposeRepriseOnParNousFamiliere(contexte);
                SignaleAvecValeurs(dependant, kRepriseOnParNousFamiliere, contexte);
            }
            return;
        }
    }
    // The remaining dependants are settled on the subject, gender before number, and the message
    // is posted just when something changed.
    if (!GenresPuisNombres(dependant, sujet, false)) return;
    typContexte contexte;
    ComposeRepriseSujetOnAccord(contexte, Designe(dependant), Designe(sujet));
    SignaleAvecValeurs(dependant, kRepriseSujetOnAccord, contexte);
}
