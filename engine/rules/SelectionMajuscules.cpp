/*
 * Combines three kinds of evidence: the traits, lexemes and categories of head words, the children
 * and parents found by function number, and the adjacency of token spans. Small callbacks are
 * handed to the searches over words and readings, and their untyped argument carries the trait or
 * day number looked for. The tests on a questioned capital answer true when nothing excuses it,
 * while the construction tests answer true when the pattern is recognised, so the two kinds of
 * answer point in opposite directions. Nothing is kept between calls; results leave through the
 * return value, the two optional flags or the message context.
 */
#include "engine/rules/SelectionMajuscules.h"

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/ExamenSpans.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The word and node operations under their names here: Mot::EstMotSimple is
// Mot::CommenceParMinusculeEnTete, Mot::ATrait337_338_339Ou345
// Mot::ATrait337A339Ou345, Mot::EstNombreDe4Ou2Caracteres
// Mot::EstNombreDeLongueur4Ou2, NoyauAMajusculeSignificative
// SArbre::AMajusculeSignificative (selector false).

using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::AvecNoyau;
using outils_noeud::Contigus;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

namespace {

bool EstLexie960(Mot* m, void*)
{
    return m->EstLexie(960);
}

bool EstDeuxPointsOuLexie370(Mot* m, void*)
{
    return m->DonneCategorie() == 185 || m->EstLexie(370);
}

bool EstLectureNom45ATrait1180(Mot* m, void*)
{
    return EstNom45ATrait1180(m);
}

bool EstLectureCategorie68(Mot* m, void*)
{
    return m->DonneCategorie() == 68;
}

bool EstLectureCategorie45(Mot* m, void*)
{
    return m->DonneCategorie() == 45;
}

bool EstLectureNomPropreDePersonne(Mot* m, void*)
{
    // A proper noun of a person's name; the second way (semantic trait 1811
    // under further tests) is not taken.
    return m->DonneCategorie() == 68 && m->ATraitSemantique(1560);
}

// The head word or another reading over its span has one of the traits;
// with `seul`, the head word alone.
bool TeteOuAutreLectureATrait(SArbre* tete, bool seul, std::initializer_list<uint16_t> traits)
{
    // The head word is tried against every trait before any other reading is searched, and `seul`
    // stops the test there.
    for (uint16_t t : traits)
        if (ATrait(tete, t)) return true;
    if (seul || !AvecNoyau(tete)) return false;
    for (uint16_t t : traits) {
        // The callback takes a plain void*, while the elements of an initializer_list are const,
        // hence this local copy; its address is used only during the call.
        uint16_t trait = t;
        if (tete->AAutreLectureMemeEtendue([](Mot* m, void* a) { return m->ATrait(*static_cast<uint16_t*>(a)); },
                                           &trait))
            return true;
    }
    return false;
}

// Every child of the node has function 23 and the first one's word is
// lexeme 346 (a node without children fails).
bool SansFils(SArbre* n)
{
    return n->SansFilsGauche(false) && n->SansFilsDroit(false);
}

bool FilsTous23Premier346(SArbre* n)
{
    return !SansFils(n) && n->FonctionsFilsParmi(nullptr, nullptr, false, 23) && EstLexie(Fils(n, 23), lexie::tres);
}

// The complement must have no determiner, and its children must all be of function 23. Each of the
// two lexemes then has its own list of governor traits: a trait of one list does not admit the
// other lexeme. MajusculeAdjectifNonRequise passes `seul` as true, so on that path the governor's
// head word itself must carry the trait.
bool ComplementLexie475Ou755Admis(SArbre* tete, SArbre* autre, bool seul)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (FilsGauche(autre, fonction::determinant) != nullptr || !FilsTous23Premier346(autre)) return false;
    if (EstLexie(autre, 475)) return TeteOuAutreLectureATrait(tete, seul, {1122, 1123, 2128});
    if (EstLexie(autre, lexie::joyeux)) return TeteOuAutreLectureATrait(tete, seul, {1168, 1169});
    return false;
}

// True means that the capital is admitted, so the caller answers false on it. The epithet must be
// childless and of function 137. A head of category 68 admits it at once; one of category 45 needs
// a trait, and 1183 or 1184 counts only together with 1181.
bool MajusculeEpitheteAdmiseSelonNom(SArbre* noeud, SArbre* nom, uint16_t f)
{
    if (f != 137 || !AvecNoyau(nom) || !SansFils(noeud) || !AMajusculeQuiCompte(noeud)) return false;
    const uint16_t k = CategorieDuNoyau(nom);
    if (k == 68) return true;
    if (k != 45) return false;
    return NoyauATrait1177Et1127Ou1247(nom) || ATrait(nom, 1208) || ATrait(nom, 1187) || ATrait(nom, 1201) ||
           ((ATrait(nom, 1183) || ATrait(nom, 1184)) && ATrait(nom, 1181));
}

// Three pieces must touch in order: a masculine singular determiner, the masculine adjective, then
// the noun of semantic trait 1524. An intervening word on either side breaks the pattern.
bool EstLexie716Ou355MasculinAvantNom1524(SArbre* noeud, SArbre* nom)
{
    if (!(EstLexie(noeud, lexie::grand) || EstLexie(noeud, 355)) || !AvecNoyau(nom)) return false;
    if (!NoyauFinitOuCommence(noeud, nom) || noeud->DonneGenre() != 1 || !ATraitSemantique(nom, 1524)) return false;
    SArbre* d = FilsGauche(nom, fonction::determinant);
    return AvecNoyau(d) && d->DonneNombre() == 1 && d->DonneGenre() == 1 && NoyauFinitOuCommence(d, noeud);
}

// The complement of a ministry or minister, or of lexemes 685 and 757 (that
// last test is not known here: only the first way answers).
bool ComplementDeMinistereOuDeLexie685Ou757(SArbre*, SArbre* gouverneur)
{
    return EstLexie(gouverneur, lexie::ministere) || EstLexie(gouverneur, lexie::ministre);
}

bool EstFormeDUneLettre(const Mot* m)
{
    // A form of exactly one byte passes, whatever that byte is; a null or empty form fails.
    const char* f = m->DonneForme();
    return f != nullptr && f[0] != 0 && f[1] == 0;
}

// Step 3 of MajusculeNonRequiseEstASignaler: the climb after a colon.
bool ApresDeuxPointsAdmis(const typLien* lien, bool* apresDeuxPoints)
{
    // The climb towards the root stops at the first link of function 211 or 1, or at the root
    // itself. Function 1 refuses, while 211 and the root have their own conditions. The flag is
    // raised just before a successful return, so a refusal leaves it untouched.
    for (const typLien* l = lien; l != nullptr; l = l->monLienParent) {
        if (l->maFonction == 211) {
            SArbre* p = l->DonneParent();
            if (!AvecNoyau(p) || !p->EstVerbe()) return false;
            if ((p->DonneModes() & 8) != 0 && p->AAutreLecture(&EstLectureCategorie45, nullptr)) return false;
            if (EstLexie(FilsDroit(p, 125), 370)) return false;
            if (apresDeuxPoints != nullptr) *apresDeuxPoints = true;
            return true;
        }
        if (l->maFonction == 1) return false;
        // The root was reached without meeting function 211 or 1: the position is admitted unless
        // the root has a left child of function 231.
        if (l->monLienParent == nullptr) {
            if (l->maFonction == 1 || l->maFonction == 211) return false;
            if (FilsGauche(l->monNoeud, 231) != nullptr) return false;
            if (apresDeuxPoints != nullptr) *apresDeuxPoints = true;
            return true;
        }
    }
    // Reached only for a null link, since the loop returns at the root at the latest; the flag
    // then keeps its value.
    return true;
}

// The feast's date on the words themselves, for the covers that leave «le»,
// the number and the month as separate pieces: the month right after its
// feast number in figures, itself right after «le» (a definite singular
// masculine determiner).
struct DateCherchee {
    // The day sought, 11, 14 or 24 according to the month, passed to EstNombreDeLaDate through the
    // search argument.
    int64_t valeur;
};

// The value of a number word, or of a number in figures read from its form
// (the lexicon gives none to figures); 0 when neither.
int64_t ValeurDuNombre(const Mot* m)
{
    // A value from the lexicon wins over the form. As 0 stands for no value, a form written «0»
    // cannot be told from a word that is not a number.
    const int64_t v = m->DonneValeurNombre();
    if (v != 0) return v;
    const char* f = m->DonneForme();
    if (f == nullptr || f[0] == 0) return 0;
    int64_t valeur = 0;
    for (int i = 0; f[i] != 0; ++i) {
        // One character that is not a digit rejects the whole form, so «14e» gives 0 and not 14. A
        // tenth digit also gives 0, which keeps the sum far from overflow. For «24» the value goes
        // from 0 to 2, then to 2 * 10 + 4 = 24.
        if (f[i] < '0' || f[i] > '9' || i >= 9) return 0;
        valeur = valeur * 10 + (f[i] - '0');
    }
    return valeur;
}

bool EstNombreDeLaDate(Mot* m, void* a)
{
    return m->DonneCategorie() == 71 && ValeurDuNombre(m) == static_cast<DateCherchee*>(a)->valeur;
}

// The article «le», or the word «le» read otherwise by a cover that took it
// for the pronoun («Le 14 Juillet est…»): the text is the article's.
bool EstLeDefini(Mot* m, void*)
{
    // For a word of category 53 this line decides alone: a determiner of the wrong trait, number
    // or gender is refused without a look at its text. The comparison below serves the other
    // categories.
    if (m->DonneCategorie() == 53) return m->ATrait(1066) && m->DonneNombreOctet() == 1 && m->DonneGenreOctet() == 1;
    const char* f = m->DonneFormeMinusculeFigee();
    return f != nullptr && std::strcmp(f, "le") == 0;
}

bool EstDateDeFeteSurLesMots(const Mot* mois)
{
    DateCherchee date{0};
    if (mois->EstLexie(lexie::novembre))
        date.valeur = 11;
    else if (mois->EstLexie(lexie::juillet))
        date.valeur = 14;
    else if (mois->EstLexie(lexie::juin))
        date.valeur = 24;
    else
        return false;
    // Each search starts from the word just found, so the order is month, number, article. For «le
    // 14 juillet», the month sets 14, the word before it must be of category 71 and worth 14, and
    // «le» is then sought from that number.
    const Mot* nombre = mois->ChercheMotPrecedent(&EstNombreDeLaDate, &date);
    return nombre != nullptr && nombre->ChercheMotPrecedent(&EstLeDefini, nullptr) != nullptr;
}

}  // namespace

bool AMajusculeQuiCompte(SArbre* noeud)
{
    return AvecNoyau(noeud) && noeud->AMajusculeSignificative(false);
}

bool NoyauEstMotSimple(SArbre* noeud)
{
    return AvecNoyau(noeud) && EstMotSimple(noeud->DonneNoyau());
}

uint16_t CategorieDuNoyau(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr ? m->DonneCategorie() : 0;
}

bool NoyauFinitOuCommence(SArbre* noeud, SArbre* c)
{
    // End bounds are exclusive: a head that ends at 5 meets a node that starts at 5. A word
    // standing between the two makes the test fail.
    const Mot* m = Noyau(noeud);
    return m != nullptr && c != nullptr && m->DonneFin() == c->DonneDebut();
}

bool EstCategorie407Ou209OuAvecFils189(SArbre* noeud, SArbre* gouverneur)
{
    // These two conditions hold whatever the governor, which may be null; `noeud` itself must not
    // be null.
    if (noeud->DonneCategorie() == 209 || Fils(noeud, 189) != nullptr) return true;
    return noeud->DonneCategorie() == 407 && AvecNoyau(gouverneur) &&
           (ATrait(gouverneur, 1183) || ATrait(gouverneur, 1184) || ATrait(gouverneur, 1187));
}

bool EstCardinalHorsNombre70(SArbre* noeud)
{
    return AvecNoyau(noeud) && noeud->EstCardinal() && CategorieDuNoyau(noeud) != 70 &&
           !EstLexie(noeud, lexie::unNombre);
}

bool EstCategorie407AvecDeterminant1066(SArbre* noeud, uint16_t nombre)
{
    if (!AvecNoyau(noeud) || noeud->DonneCategorie() != 407) return false;
    if (!noeud->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227, fonction::determinant)) return false;
    return NoyauATrait1066EtNombre(FilsGauche(noeud, fonction::determinant), nombre);
}

bool NoyauEstAnneeOuNombreDe4Ou2Caracteres(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr && m->EstNombreDeLongueur4Ou2();
}

// The flags are only ever raised, so the caller must set them to false beforehand. They are raised
// before the later steps have run: either may be true although the answer is false.
bool MajusculeNonRequiseEstASignaler(const typLien* lien, Mot* mot, bool* apresDeuxPoints, bool* titre)
{
    if (lien == nullptr || !AvecNoyau(lien->monNoeud)) return false;
    SArbre* n = lien->monNoeud;
    SArbre* p = lien->DonneParent();
    const uint16_t f = lien->maFonction;
    const uint16_t k = CategorieDuNoyau(n);
    // 1. A determiner or a number, and the link 234: a title only under a
    // simple word.
    if (k == 53 || k == 69 || k == 73 || f == 234) {
        if (!AvecNoyau(p) || !EstMotSimple(p->DonneNoyau())) return false;
        if (titre != nullptr) *titre = true;
    }
    // 2.
    if (k == 44 || n->AAutreLectureMemeEtendue(&EstLexie960, nullptr) || Fils(n, 189) != nullptr ||
        FilsGauche(p, 189) != nullptr)
        return false;
    // 3. After a colon or lexeme 370.
    const Mot* m = mot != nullptr ? mot : n->DonneNoyau();
    // The climb runs only when the preceding word is a colon or lexeme 370. Any other word goes
    // straight on to step 4 with the flag untouched.
    if (m->ChercheMotPrecedent(&EstDeuxPointsOuLexie370, nullptr) != nullptr &&
        !ApresDeuxPointsAdmis(lien, apresDeuxPoints))
        return false;
    // 4.
    if (FilsDroit(n, 194) != nullptr) return false;
    // A capitalised singular article right before a word of trait 1303 makes the capital
    // acceptable. The article's head is read only after NoyauATrait1066EtNombre has accepted it,
    // so the order of the conditions matters.
    SArbre* d = FilsGauche(n, fonction::determinant);
    if (ATrait(n, 1303) && NoyauATrait1066EtNombre(d, 1) && d->DonneNoyau()->FormeCommenceParMajuscule() &&
        Contigus(d, n))
        return false;
    // The same pair seen from the article's side: the article is now the node examined and the
    // word of trait 1303 is its parent. Both halves must agree, or one capital of the pair would
    // be questioned alone.
    if (k == 53 && NoyauATrait1066EtNombre(n, 1) && n->DonneNoyau()->FormeCommenceParMajuscule() && ATrait(p, 1303) &&
        Contigus(n, p))
        return false;
    // No excuse was found, so the capital is questioned under every function but 121.
    return f != 121;
}

bool MajusculeAdjectifNonRequise(SArbre* noeud, SArbre* parent, uint16_t f)
{
    if (!AvecNoyau(noeud)) return false;
    // An adjective of function 138 is excused by its parent's own capital, or by the pairing of
    // lexemes and traits.
    if (f == 138 && AvecNoyau(parent) &&
        (AMajusculeQuiCompte(parent) || ComplementLexie475Ou755Admis(parent, noeud, true)))
        return false;
    if (f == 167) return false;
    if (AvecNoyau(parent) &&
        (MajusculeEpitheteAdmiseSelonNom(noeud, parent, f) || Fils(parent, 189) != nullptr ||
         FilsGauche(parent, fonction::montant) != nullptr || EstLexie716Ou355MasculinAvantNom1524(noeud, parent)))
        return false;
    // A node without a usable parent also ends here, unless its function is 167: the excuses above
    // need a parent, so its capital is questioned.
    return true;
}

bool MajusculeInhabituelle(SArbre* noeud, SArbre* parent, uint16_t f)
{
    if (!AvecNoyau(noeud)) return false;
    const Mot* m = noeud->DonneNoyau();
    // Outside function 85 the answer is settled here, and both trait tests must hold. The
    // exclusions that follow therefore concern only complements of function 85.
    if (f != 85) return m->ATrait337A339Ou345() && m->ATrait(1182);
    if (noeud->EstCoordination() && NoyauEstLexie427_534_535_688_689_706_1072(noeud)) return false;
    if (NoyauEstAdjectif51ASemantique1641(noeud)) return false;
    if (ComplementDeMinistereOuDeLexie685Ou757(noeud, parent)) return false;
    if (EstCategorie407Ou209OuAvecFils189(noeud, parent)) return false;
    if (noeud->AAutreLectureMemeEtendue(&EstLectureNom45ATrait1180, nullptr)) return false;
    if (noeud->AAutreLecture(&EstLectureCategorie68, nullptr)) return false;
    if (m->ATrait(306) || m->ATrait(303) || m->ATrait(304) || m->ATrait(1180)) return false;
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    if (AvecNoyau(d) && Contigus(d, noeud) &&
        ((ATrait(d, 276) && d->DonneNombre() == 1) || (ATrait(d, 282) && d->DonneNombre() == 2)))
        return false;
    // A capital that counts on the left child 138 or on the determiner excuses that of the node,
    // as does lexeme 1046 standing right before it.
    SArbre* a = FilsGauche(noeud, 138);
    if (AMajusculeQuiCompte(a) || (EstLexie(a, 1046) && Contigus(a, noeud))) return false;
    if (AMajusculeQuiCompte(d)) return false;
    return !EstFormeDUneLettre(m);
}

bool EstDateDeFete(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    // The words are tried first, without regard to the node's children. The stricter tree
    // conditions below, such as the absence of right children, matter only when this search fails.
    if (EstDateDeFeteSurLesMots(noeud->DonneNoyau())) return true;
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    if (!NoyauATrait1066EtNombre(d, 1) || d->DonneGenre() != 1 || !noeud->SansFilsDroit(true)) return false;
    SArbre* q = FilsGauche(noeud, fonction::quantifieur);
    if (AvecNoyau(q) && q->DonneCategorie() == 71 && EstCardinalHorsNombre70(q) && Contigus(d, q) &&
        Contigus(q, noeud)) {
        // The node may give no value for a number in figures, so its form is read instead: «24»
        // then gives 24, which matches only «juin».
        int64_t v = q->DonneValeurNombre();
        if (v <= 0) v = ValeurDuNombre(q->DonneNoyau());
        if ((EstLexie(noeud, lexie::novembre) && v == 11) || (EstLexie(noeud, lexie::juillet) && v == 14) ||
            (EstLexie(noeud, lexie::juin) && v == 24))
            return true;
    }
    // Here the day comes from the child of function jourDuMois and not from the quantifier, and it
    // must stand right between the determiner and the month.
    if (EstLexie(noeud, lexie::mai)) {
        SArbre* r = FilsGauche(noeud, fonction::jourDuMois);
        return AvecNoyau(r) && Contigus(d, r) && Contigus(r, noeud);
    }
    return false;
}

bool EstTroisGraces(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::grace)) return false;
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    SArbre* q = FilsGauche(noeud, fonction::quantifieur);
    // The number is accepted from the node's value or from figures, so «les trois» and «les 3» are
    // treated alike; determiner, number and noun must touch.
    return NoyauATrait1066EtNombre(d, 2) && AvecNoyau(q) &&
           (q->DonneValeurNombre() == 3 || ValeurDuNombre(q->DonneNoyau()) == 3) && Contigus(d, q) &&
           Contigus(q, noeud);
}

bool EstPremierDeLAn(SArbre* noeud, SArbre* an)
{
    return ATrait(noeud, 1082) && EstLexie(an, lexie::an) && NoyauFinitOuCommence(noeud, an) &&
           EstCategorie407AvecDeterminant1066(an, 1);
}

bool DeterminantDeNombreAvant(SArbre* noeud, uint16_t nombre)
{
    if (!AvecNoyau(noeud)) return false;
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    // A determiner whose node category is 255 is refused even when it stands right before the
    // node.
    if (!NoyauATrait1066EtNombre(d, nombre) || d->DonneCategorie() == 255) return false;
    if (Contigus(d, noeud)) return true;
    SArbre* e = FilsGauche(noeud, 138);
    return AvecNoyau(e) && Contigus(d, e) && Contigus(e, noeud);
}

bool ChaineDeComplementsContigue(SArbre* noeud, SArbre* c)
{
    if (!AvecNoyau(noeud) || c == nullptr) return false;
    if (NoyauFinitOuCommence(noeud, c)) return true;
    SArbre* r = FilsDroit(noeud, 137);
    return AvecNoyau(r) && Contigus(noeud, r) && NoyauFinitOuCommence(r, c);
}

// Follows a chain of two complements of function 85: lexeme 584 governs 622 under a plural
// determiner, which governs 728 or 271 under a singular one. Both complements must be of node
// category 407.
bool EstTitreOfficielDeMinistere(SArbre* noeud)
{
    if (!EstLexie(noeud, 584)) return false;
    SArbre* c = FilsDroit(noeud, 85);
    if (!AvecNoyau(c) || c->DonneCategorie() != 407 || !EstLexie(c, 622) || !DeterminantDeNombreAvant(c, 2))
        return false;
    SArbre* e = FilsDroit(c, 85);
    if (!AvecNoyau(e) || !(EstLexie(e, 728) || EstLexie(e, 271)) || e->DonneCategorie() != 407 ||
        !e->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227, fonction::determinant) ||
        !DeterminantDeNombreAvant(e, 1))
        return false;
    // At least one of the masked marks must be set on the first complement, and that complement
    // must follow the head directly or after one right child 137.
    if ((c->DonneMarques() & 0x18F00000ULL) == 0 || !ChaineDeComplementsContigue(noeud, c)) return false;
    // The chain test lets a child of function 137 stand in between; here that child is limited to
    // lexeme 1144.
    SArbre* r = FilsDroit(noeud, 137);
    return r == nullptr || EstLexie(r, 1144);
}

bool EstApresIntroducteur166(SArbre* noeud)
{
    if (!AMajusculeQuiCompte(noeud)) return false;
    SArbre* i = FilsGauche(noeud, 223);
    // «en» must touch the capitalised word, and another reading over the same span must be a
    // person's name; the reading held by the node is not enough by itself.
    return EstLexie(i, lexie::enPreposition) && Contigus(i, noeud) &&
           noeud->AAutreLectureMemeEtendue(&EstLectureNomPropreDePersonne, nullptr);
}

bool EstMomentHistoriqueAvecComplement(SArbre* noeud)
{
    if (!ATrait(noeud, 1300)) return false;
    SArbre* c = FilsDroit(noeud, 85);
    // The number is tested as a bit: 1 passes, and so does 3 with both bits set, whereas 2 fails.
    // A comparison with 1 would refuse the value 3.
    if (!AvecNoyau(c) || !DeterminantATrait1066HorsCategorieArbre255(noeud) || (noeud->DonneNombre() & 1) == 0 ||
        c->DonneCategorie() != 407)
        return false;
    const bool annee = NoyauEstAnneeOuNombreDe4Ou2Caracteres(c);
    SArbre* i = FilsGauche(c, 227);
    // Without a suitable determiner, the complement still passes if it is of category 68 or a
    // number of 4 or 2 characters, such as «1789», right after its left child 227.
    if (!DeterminantATrait1066HorsCategorieArbre255(c) &&
        !((CategorieDuNoyau(c) == 68 || annee) && AvecNoyau(i) && Contigus(i, c)))
        return false;
    // Such a number needs nothing more. Any other complement needs semantic trait 1677 as well as
    // category 68 or a capital that counts.
    if (!(((CategorieDuNoyau(c) == 68 || AMajusculeQuiCompte(c)) && c->DonneNoyau()->ATraitSemantique(1677)) || annee))
        return false;
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    SArbre* a = FilsGauche(noeud, 138);
    // One left child 138 may stand between the determiner and the node, provided that all three
    // touch.
    if (!(Contigus(d, noeud) || (AvecNoyau(a) && Contigus(d, a) && Contigus(a, noeud)))) return false;
    return NoyauFinitOuCommence(noeud, c);
}

bool EstOrdreReligieux(SArbre* noeud, SArbre* parent, uint16_t f)
{
    if (!AvecNoyau(noeud) || !EstLexie(parent, 904) || !NoyauFinitOuCommence(parent, noeud)) return false;
    const uint16_t k = CategorieDuNoyau(noeud);
    // An adjective qualifies only as an epithet of function 137. A noun must be a complement of
    // function 85, of node category 407, with no left children but those of functions determinant
    // and 227.
    if (k == 51) return f == 137;
    return k == 45 && f == 85 && noeud->DonneCategorie() == 407 &&
           noeud->FonctionsFilsGauchesParmi(nullptr, nullptr, false, fonction::determinant, 227);
}

void ComposeMajusculeDeference(SArbre* noeud, typContexte* contexte)
{
    // Without a context or a head word nothing is appended, so the context never holds half a
    // sentence.
    if (contexte == nullptr || !AvecNoyau(noeud)) return;
    contexte->AjouteTexte("Dans le corps du texte, ");
    contexte->AjouteMot(noeud->DonneNoeudDesFils(), 1);
    contexte->AjouteTexte(
        " s’écrit normalement avec une minuscule. La majuscule est toutefois admise pour marquer la déférence."_mr);
}
