/*
 * Four cascades of early returns judge whether a node B can stand in apposition to a node A, from
 * their lexemes, traits, marks, positions and children. Three answer true to admit the pair, while
 * ExclutApposition36ApresNom answers true to rule it out, so its false for a null node means no
 * exclusion, not an admission. None calls another, but all can lower the weight of the current
 * candidate through PondereCandidat, and weights given before a later refusal are not taken back
 * here. Repeating a call can therefore weigh the candidate again.
 */
#include "engine/rules/predicates/Appositions.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/predicates/TestsMotsRappels.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: SArbre::EstEntreVirgules is
// SArbre::EstDetache, Mot::EstEnumere529 Mot::ANiveau1A4,
// Mot::AAutreLectureDeCategorie Mot::ExisteAutreLectureDeCategorie,
// Mot::AAutreLectureLexie Mot::ExisteLectureDeLexie (the reading itself
// counts), Mot::CommenceParMinusculeAdmise Mot::CommenceParMinusculeEnTete,
// SArbre::AIndicateur156 and 157 SArbre::AIndicateur34 and 35,
// SArbre::NoyauAIndicateurLexie2 a lexeme byte 2 other than 0,
// SArbre::BordDroitSatisfaitNoeud SArbre::BordDroitSatisfait, NoyauPasseTest364
// SArbre::AMajusculeSignificative, SArbre::FinitParNoyauHorsMarques
// SArbre::FilsDroitsTousMarques, "some sense has semantic trait s"
// Mot::ATraitSemantiqueQualifie(s, 0); "another reading" is one over the
// head word's span (SArbre::AAutreLectureMemeEtendue); MotEstAdjectifSansTrait1003Etc
// is MotEstAdjectifSansTrait1003. "ends at its head" is
// SArbre::SansFilsDroit and "starts at its head" SArbre::SansFilsGauche,
// both without the comma pauses passed over; "has no children" is
// SArbre::SansFilsSignificatif; a marked entry is SArbre::EstFilsMarque;
// SArbre::SansFilsHorsDeterminantsEtPauses is SArbre::FilsGauchesAdmisSelon.

namespace {

using lectures_noeud::AutreEtendue;
using outils_noeud::ATrait;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;

bool ASens(SArbre* noeud, uint16_t semantique)
{
    const Mot* m = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    return m != nullptr && m->ATraitSemantiqueQualifie(semantique, 0);
}

bool MotEstAdjectifDeMemeLemme(Mot* mot, Mot* reference, void* /*valeur*/)
{
    return MotEstAdjectifMemeLemme(mot, reference);
}

// The first-word marks that set a node apart.
bool Neutre(SArbre* noeud)
{
    return SansMarques18F00000(noeud);
}

}  // namespace

bool AdmetApposition39(SArbre* a, SArbre* b)
{
    if (a == nullptr || b == nullptr) return false;
    // An A that is not set off by commas is settled here: it is admitted, unless it is of category
    // 68 with a B of category 113, which is weighed by 70 % and refused. Everything below concerns
    // an A between commas.
    if (!a->EstDetache()) {
        if (EstCategorie(a, 68) && b->DonneCategorie() == 113) {
            PondereCandidat(70, true);
            return false;
        }
        return true;
    }
    SArbre* relative = b->DonneFilsDroitDeFonction(248);
    if (relative != nullptr && relative->EstCoordination() && !Neutre(relative)) return true;
    if (SArbre* d = a->DonneFilsGaucheDeFonction(fonction::determinant)) {
        const Mot* md = d->DonneNoyau();
        // B may stand on either side of A: this case needs B to come first, while the other
        // determiner cases hold in both orders.
        if (SArbre::Precede(b, a) && (d->DonneFilsDeFonction(120) != nullptr || EstLexie(d, 931))) return true;
        if (md != nullptr && md->ANiveau1A4()) return true;
        // This test and the next read A itself but sit inside the determiner block, so an A
        // without a determiner does not reach them.
        if (EstLexie(a, lexie::fois)) return true;
        if (EstCategorie(a, 51) && a->SansFilsDroit(true) && ATrait(a, 988) &&
            a->DonneFilsGaucheDeFonction(18) == nullptr && (ATrait(d, 1072) || ATrait(d, 1066)))
            return true;
    }
    // Category 514 adds ways to be admitted and none to be refused: when the three tests fail, the
    // general ones below still apply.
    if (a->DonneCategorie() == 514) {
        if (b->DonneFilsDroitDeFonction(194) != nullptr && a->DonneFilsDroitDeFonction(194) != nullptr) return true;
        if (EstDernierCoordonneGenre4Lexie427Ou534(a)) return true;
        if (NoyauATrait1177Et1127Ou1247(a) && a->DonneFilsDroitDeFonction(193) == nullptr) return true;
    }
    if (EstCategorie(a, 120) || a->DonneFilsDroitDeFonction(39) != nullptr || EstNomPropre68Trait1218(a) ||
        AComplement137Adverbe30DevantAdjectif63(b, a) || EstCoordinationGenre1OuMarque24(a))
        return true;
    SArbre* epithete = a->DonneFilsDroitDeFonction(137);
    if (epithete != nullptr && !Neutre(epithete)) return true;
    if (SArbre::Precede(b, a) && !a->AMarque(0x200000)) return true;
    // The last ground has its own exception, a complement 193 caught by the second test. That
    // exception does not touch the admissions above, which have already returned.
    if (EstNomSemantique1711OuTrait1127Ou1247(a)) return !NoyauATrait1177Ou1206AvecComplement193NonDetermine(a);
    return false;
}

// Looks for one ground for exclusion and returns at the first found; reaching the end means that
// none applies.
bool ExclutApposition36ApresNom(SArbre* a, SArbre* b, bool pondere, bool strict)
{
    if (a == nullptr || b == nullptr) return false;
    Mot* ma = a->DonneNoyau();
    Mot* mb = b->DonneNoyau();
    if (ma == nullptr || mb == nullptr) return false;
    // This pair is kept whatever follows, so the test has to stand before all the grounds for
    // exclusion: moved lower, it would lose to any of them that also held.
    if (mb->EstCategorie(68) && ma->TraitContientLexieDe(mb, 274) && a->EstImmediatementAvant(b)) return false;
    if (EstLexie(a, 658) || EstLexie(a, 926) || EstLexie(a, 1047)) return true;
    // `strict` adds two grounds and removes none, so a pair excluded without it is excluded with
    // it too.
    if (strict) {
        if (AutreEtendue<&MotATrait1177EtTrait337a345>(a)) return true;
        if (a->SansFilsDroit(false) && ma->FormeCommenceParMajuscule() &&
            AutreEtendue<&MotSemantique1783SansIndicateurs>(a))
            return true;
    }
    if (a->DonneFilsGaucheDeFonction(290) != nullptr || a->DonneFilsDeFonction(fonction::montant) != nullptr ||
        EstNom45ATrait1703Ou2084AvecFilsGauche197(a))
        return true;
    if (SArbre* m = a->DonneFilsDroitDeFonction(85)) {
        if (m->DonneCategorie() == 406 || NoyauATrait1202OuQualifie1127Ou1247(m)) return true;
        if (EstCategorie(m, 68) && m->EstImmediatementAvant(b)) return true;
    }
    if (AutreEtendue<&MotEstAdjectifSansTrait1003>(a) && a->SansFilsDroit(false)) return true;
    if (SArbre* p = a->DonneFilsDroitDeFonction(137)) {
        if (!ComplementsParmi23AvecTrait991(p)) return true;
        const Mot* mp = p->DonneNoyau();
        const bool lexie =
            EstLexie(p, lexie::surAdjectif) || (EstLexie(p, lexie::sur) && mp != nullptr && mp->ANiveau1A4());
        // The gender and number are exact values, not shared bits: a P of number 3, singular or
        // plural, does not pass. The three nodes must also follow one another without a gap, in
        // the order A, P, B.
        if (lexie && p->DonneGenre() == 1 && p->DonneNombre() == 1 && b->AIndicateur34() &&
            a->EstImmediatementAvant(p) && p->EstImmediatementAvant(b))
            return true;
    }
    SArbre* complement87 = a->DonneFilsDroitDeFonction(87);
    if (complement87 != nullptr && complement87->DonneCategorie() == 406) return true;
    // The two branches are exclusive: when A has right children, B is judged by its category and
    // trait 996; when A ends at its head, by B's right edge.
    if (ma->ATrait(1183)) {
        if (!a->SansFilsDroit(false)) {
            if (mb->EstCategorie(45) && mb->ATrait(996)) return true;
        } else if (b->BordDroitSatisfait(&EstNumeroOuIdentifiant)) {
            return true;
        }
    }
    if (a->BordDroitSatisfait(&EstNoeud404Lexie206)) return true;
    // The ligature of f and i (U+FB01), alone, opening the sentence.
    if (ma->EstForme("\xEF\xAC\x81") && a->DonneDebut() == 0) return true;
    if (mb->ATrait(345) || mb->ATrait(1178) || (mb->ATrait(1318) && b->DonneOctetLexie2() != 0)) return true;
    if ((EstLexie(a, 230) || EstLexie(a, 941)) && mb->ExisteLectureDeLexie(246)) return true;
    if (SArbre* q = b->DonneFilsGaucheDeFonction(138)) {
        const Mot* mq = q->DonneNoyau();
        // Lexeme 1046 is spared the lower-case test alone; the adjacency test on the next line
        // still applies to it.
        if (mq != nullptr && mq->CommenceParMinusculeEnTete() && !mq->EstLexie(1046)) return true;
        if (!q->EstImmediatementAvant(b)) return true;
    }
    if (SArbre* s = b->DonneFilsDroitDeFonction(137))
        if (!ATrait(s, 1417) && !ATrait(s, 2151) && !ATrait(s, 996)) return true;
    // A child 85 that carries one of the marks excludes the pair. Without them it costs 20 % of
    // the weight, if `pondere` is set, and the search for a ground goes on.
    if (SArbre* r = b->DonneFilsDroitDeFonction(85)) {
        if (!Neutre(r)) return true;
        PondereCandidat(80, pondere);
    }
    // A B that can also be read as an adjective or a participle is excluded unless something
    // supports the noun reading. Once AIndicateur35 is false, the pair survives in three ways: B
    // has a right child 194 or is a coordination; A has trait 1183 or 1184 and ends at its head;
    // or A passes one of the two trait tests below and both nodes pass their child tests.
    if (b->AAutreLectureAvecMemeEtendue(&MotEstAdjectifDeMemeLemme, nullptr) ||
        AutreEtendue<&MotEstParticipe208SansEtat>(b)) {
        if (b->AIndicateur35()) return true;
        if (b->DonneFilsDroitDeFonction(194) == nullptr && !b->EstCoordination() &&
            (!(ma->ATrait(1183) || ma->ATrait(1184)) || !a->SansFilsDroit(false))) {
            if (!NoyauATrait1177Et1127Ou1247(a) && !NoyauATrait1206Ou1207(a)) return true;
            if (!(b->FonctionsFilsParmi(nullptr, nullptr, false, 194, 193) &&
                  a->FonctionsFilsParmi(nullptr, nullptr, false, 193, 194, 138)))
                return true;
        }
    }
    if (mb->EstMarque315() && b->DonneFilsGaucheDeFonction(222) == nullptr) return true;
    if (mb->ATrait(346) && !mb->ATrait(1415)) return true;
    if (mb->EstCategorie(45) && mb->CommenceParMinusculeEnTete()) return true;
    if (b->DonneFilsDroitDeFonction(39) != nullptr || b->DonneFilsDroitDeFonction(248) != nullptr ||
        b->DonneFilsDroitDeFonction(206) != nullptr || b->DonneFilsDroitDeFonction(fonction::quantifieur) != nullptr)
        return true;
    if (mb->ExisteAutreLectureDeCategorie(69) || mb->ExisteAutreLectureDeCategorie(71) ||
        mb->ExisteAutreLectureDeCategorie(70))
        return true;
    if (AutreEtendue<&MotEstAdjectifSemantique1641SansTrait1223a1227>(b) && !NoyauATrait1202OuQualifie1127Ou1247(a))
        return true;
    if (mb->EstCategorie(45)) {
        SArbre* r87 = b->DonneFilsDroitDeFonction(87);
        if (r87 != nullptr && r87->DonneCategorie() == 406) return true;
    }
    if (ma->ATrait(1183) && b->EstCoordinationDeSorte1()) return true;
    // For lexeme 1047 the word after B decides both ways.
    if (mb->EstLexie(1047)) return lectures_noeud::Apres<&MotMarque315Majuscule>(b);
    return false;
}

// Works in three stages: outright refusals, then a weighting pass run with `pondere`, then the
// acceptance. An A directly before B is accepted at once; a more distant one has to pass tests on
// its right children, its length and its right edge.
bool AdmetApposition36(SArbre* a, SArbre* b, bool pondere)
{
    if (a == nullptr || b == nullptr) return false;
    Mot* ma = a->DonneNoyau();
    Mot* mb = b->DonneNoyau();
    if (ma == nullptr || mb == nullptr) return false;
    if (EstLexie1158SansFilsApresNomSansDeterminant(b, a, pondere)) return false;
    if (NoyauATrait1177Et1127Ou1247(a) && a->DonneNombre() == 1 && b->EstCoordination() &&
        DernierCoordonneASemantique1783(b))
        return false;
    if ((ma->EstLexie(1079) && a->DonneNombre() == 2) || mb->ATrait(345)) return false;
    if (pondere) {
        // The grounds for a lower weight are gathered in one flag so that 75 % is applied once: a
        // candidate that meets two of them ends at 75 %, not at 56 %.
        bool moindre = AutreEtendue<&MotEstAdjectifSansTrait1003>(a) && !NoyauATrait1206Ou1207(a) &&
                       !a->AMajusculeSignificative(false);
        moindre = moindre || (NoyauATrait1122_1123_2128_1168_1169(a) && a->DonneFilsGaucheDeFonction(138) != nullptr &&
                              a->EstEnDebutDePhrase() && b->EstEnFinDePhrase());
        if (!moindre) {
            SArbre* q = b->DonneFilsGaucheDeFonction(138);
            const Mot* mq = q != nullptr ? q->DonneNoyau() : nullptr;
            // The child 138 must begin exactly where A's head word ends and share a gender bit
            // with A: genders 1 and 3 meet (1 & 3 = 1), genders 1 and 2 do not.
            moindre = mq != nullptr && !mq->ATrait(1003) && mq->CommenceParMinusculeEnTete() &&
                      a->DonneFinNoyau() == q->DonneDebut() && (a->DonneGenre() & q->DonneGenre()) != 0;
        }
        if (!moindre && !ASens(a, 1645) && ASens(b, 1645))
            moindre = (AutreEtendue<&MotEstInterjectionSansTrait1223a1227>(a) && a->EstEnDebutDePhrase()) ||
                      (AutreEtendue<&MotEstVerbeConjugueATraitDeTemps>(a) && lectures_noeud::Avant<&MotEstVirgule>(a));
        PondereCandidat(75, moindre);
    }
    if (a->EstImmediatementAvant(b)) return true;
    // This acceptance exists with `pondere` alone; without it the same pair goes on to the tests
    // below and may be refused. After the 75 % above, 40 % leaves the candidate 30 % of its
    // weight.
    if (pondere && a->BordDroitSatisfait(&NoyauEstNomPropreOuNomMajuscule)) {
        PondereCandidat(40, true);
        return true;
    }
    SArbre* epithete = nullptr;
    // A null `epithete` is accepted because the call can succeed on a child 85 alone. A child 137,
    // when there is one, must pass its own test, and a child 85 must have one of the two pairs of
    // introducer and category below.
    if (a->FonctionsFilsDroitsParmi(&epithete, nullptr, false, 137, 85) &&
        (epithete == nullptr || (ComplementsParmi23AvecTrait991(epithete) && !EstLexie(epithete, 449)))) {
        SArbre* r = a->DonneFilsDroitDeFonction(85);
        if (r == nullptr || (r->IntroducteurEstDeCategorie(6) && r->DonneCategorie() == 405) ||
            (r->IntroducteurEstDeCategorie(5) && r->DonneCategorie() == 390))
            return true;
    }
    SArbre* apposition41 = nullptr;
    // Unlike `epithete` above, the child 41 must really be there, hence the null check after the
    // call.
    if (ma->ATrait(1120) && a->FonctionsFilsDroitsParmi(&apposition41, nullptr, false, 41) && apposition41 != nullptr)
        return true;
    if (a->EstEnDebutDePhrase() && b->EstEnFinDePhrase() && b->EstDetache() && ASens(b, 1677)) return true;
    // Nine words to the right still pass; ten refuse the pair.
    if (a->CompteMotsADroite() > 9) return false;
    if (a->BordDroitSatisfait(&AAutreLecturePreposition4)) return false;
    if (ASens(a, 1870) || ma->ATrait(1206) || a->FilsDroitsTousMarques()) return true;
    // A distant pair that met no refusal is admitted by default, at 60 % with `pondere`, or 45 %
    // if the 75 % was applied as well.
    PondereCandidat(60, pondere);
    return true;
}

// Checks first how A and B join, then, with `complet`, what B itself contains. Without `complet`,
// B's own children are not examined beyond the join.
bool AdmetApposition36ApresComplement137(SArbre* a, SArbre* b, bool complet)
{
    if (a == nullptr || b == nullptr) return false;
    // A childless A whose head word ends where a coordinated B begins skips the whole join check,
    // including the refusals by B's head word and by A's trait 1109.
    const bool accole = b->EstCoordination() && a->DonneFinNoyau() == b->DonneDebut() && a->SansFilsSignificatif(false);
    if ((!a->SansFilsDroit(false) || !b->SansFilsGauche(false)) && !accole) {
        SArbre* complement = nullptr;
        if (!a->FonctionsFilsDroitsParmi(&complement, nullptr, false, 137)) return false;
        // A marked child 137 passes free of charge. An unmarked one must have no children of its
        // own and brings the weight to 75 %.
        if (complement != nullptr && !a->EstFilsMarque(complement)) {
            if (!complement->SansFilsSignificatif(false)) return false;
            PondereCandidat(75, true);
        }
        const Mot* mot = b->DonneNoyau();
        if ((mot != nullptr && mot->EstMarque315()) || NoyauATrait1150_1135_1152Ou1151(b) || ATrait(a, 1109))
            return false;
    }
    if (!complet) return true;
    PondereCandidat(85, EstLexie(a, lexie::etreNom));
    if (b->SansFilsSignificatif(false) || b->FilsGauchesAdmisSelon()) return true;
    // A child 36 of B must itself be admitted. If these tests fail, B is not refused yet: the two
    // cases at the end can still admit it.
    if (b->FonctionsFilsParmi(nullptr, nullptr, false, 36, 85, 266, fonction::elementIncident) &&
        (b->DonneFilsDeFonction(36) == nullptr || AComplement36Admis(b, false))) {
        SArbre* relatif = b->DonneFilsDroitDeFonction(85);
        if (relatif == nullptr) return true;
        // A child 85 needs both conditions, and its 85 % adds to the earlier weights: after the 75
        // % for an unmarked child 137, about 64 % remains.
        if (relatif->FonctionsFilsParmi(nullptr, nullptr, false, 223, 227) && ATrait(a, 1108)) {
            PondereCandidat(85, true);
            return true;
        }
    }
    if (b->DonneCategorie() == 276 && b->PremierMotEstCategorie(176) && b->DernierMotEstCategorie(176)) return true;
    return ATrait(b, 345) && b->FonctionsFilsParmi(nullptr, nullptr, false, 41);
}
