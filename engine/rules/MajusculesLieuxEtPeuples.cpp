/*
 * Decides between capital and lower case for cardinal points, territories, names of peoples and
 * languages, saints, religious orders and the city as an administration. A rule reads the node's
 * function, parent and children to settle the sense, then compares that with how the word is
 * written: AMajusculeQuiCompte finds a capital that position does not explain, and
 * NoyauEstMotSimple mostly guards the demands for a capital. Where the sense stays open, it raises
 * a remark of type kTypeRemarque that explains both spellings and asks for no change. Messages are
 * put together from texts and nodes by Compose and raised through Signale. Words judged are then
 * marked with MarqueCasseExaminee, even when nothing was raised.
 */
#include "engine/rules/MajusculesLieuxEtPeuples.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/ReglagesForces.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/CasseMajuscules.h"
#include "engine/rules/SelectionMajuscules.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// Mot::CommenceParMajuscule is Mot::FormeCommenceParMajuscule, Mot::EstMarqueE
// Mot::AEtatInitialBit4, SArbre::EstSansDependant SArbre::SansFilsSignificatif.

using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::AvecNoyau;
using outils_noeud::Contigus;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

namespace {

// A node in a message under a form code.
struct Ref {
    SArbre* noeud;
    // Used when a Ref is built without a code. A bare SArbre* in a message does not go through Ref
    // and leaves the form to AjouteNoeud's own default.
    uint8_t code = 1;
};

// Ends the recursion: each overload below adds its first part and calls Compose on the rest until
// none is left.
void Compose(typContexte&) {}
// Declared ahead because the overloads call one another: the body for a node, defined first, must
// already see those for a text and a Ref, since either may be the next part.
template <class... Reste>
void Compose(typContexte& c, const char* texte, Reste... reste);
template <class... Reste>
void Compose(typContexte& c, Ref r, Reste... reste);
template <class... Reste>
void Compose(typContexte& c, SArbre* n, Reste... reste)
{
    AjouteNoeud(c, n);
    Compose(c, reste...);
}
template <class... Reste>
void Compose(typContexte& c, const char* texte, Reste... reste)
{
    c.AjouteTexte(texte);
    Compose(c, reste...);
}
template <class... Reste>
void Compose(typContexte& c, Ref r, Reste... reste)
{
    AjouteNoeud(c, r.noeud, r.code);
    Compose(c, reste...);
}

// Builds the message and raises it on the node.
template <class... Parties>
void Signale(SArbre* n, CasseDemandee casse, uint16_t type, uint8_t gravite, uint16_t numero, int32_t categorie,
             Parties... parties)
{
    // The parts arrive by value, so string literals decay to const char* and pick the text
    // overload. Their order in the call is their order in the message.
    typContexte c;
    Compose(c, parties...);
    SignaleCasse(n, casse, type, gravite, numero, categorie, c);
}

bool NoyauATrait1186AvecOrdinal138(SArbre* n)
{
    // The child of function 138 must also stand right before the node; a word between the two
    // defeats the test.
    SArbre* o = FilsGauche(n, 138);
    return ATrait(n, 1186) && AvecNoyau(o) && (o->DonneCategorie() == 74 || o->DonneCategorie() == 75) &&
           Contigus(o, n);
}

bool EstNomPropre407DeLieu(SArbre* n)
{
    // Two categories are tested: 407 is that of the node as a group, 68 that of its head word. A
    // group of another category around the same head word does not pass.
    return AvecNoyau(n) && n->DonneCategorie() == 407 && CategorieDuNoyau(n) == 68 && ATraitSemantique(n, 1677) &&
           n->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227, fonction::determinant);
}

bool EstComplementDeLexie920SousFonction74(const typLien* lien)
{
    // Reads lien without testing it, so the caller must have ruled out null. A missing parent link
    // simply answers false.
    return lien->maFonction == fonction::objetDirect && lien->monLienParent != nullptr &&
           EstLexie(lien->monLienParent->monNoeud, lexie::parler);
}

// A complement 85 of a node of category 405 under lexeme 1203 or 680: its
// test comes with the rules of letters and titles, silent until then.
bool EstComplement85DeCategorie405Lexie1203Ou680(SArbre*, SArbre*, uint16_t)
{
    return false;
}

bool AlerterGentiles()
{
    // Silences only the undecided remarks on peoples and languages. The firm demands for a capital
    // or a lower case are raised whatever this setting says.
    return DonneReglagesPredicats().majuscules.alerterGentiles != 0;
}

// The left child 222 of the node when its word has semantic trait 1641.
SArbre* Prefixe(SArbre* n)
{
    // A child 222 without the trait gives null too, so callers read null as no prefix to treat
    // along with the word.
    SArbre* h = FilsGauche(n, 222);
    return AvecNoyau(h) && ATraitSemantique(h, 1641) ? h : nullptr;
}

}  // namespace

// Tries the cases from the most specific to the most general: an adjective pair, no usable parent,
// the parent «pôle», a proper name or a road, and last a plain direction. Past the null test,
// every exit marks noeud as examined.
void VerifieNomGeographique(SArbre* noeud, SArbre* parent, uint16_t f)
{
    if (!AvecNoyau(noeud)) return;
    constexpr int32_t k = 190;
    // The two words are tested apart, so a pair written with two capitals gets two remarks, and a
    // pair with one capital gets one on that word.
    if (SArbre* a = FilsDroit(noeud, 157); AvecNoyau(a)) {
        if (AMajusculeQuiCompte(noeud))
            Signale(noeud, CasseDemandee::minuscule, kTypeCasse, 2, 347, k, "Quand ", noeud, " ", a,
                    " sert d’adjectif, "_mr, noeud, " s’écrit avec une minuscule."_mr);
        if (AMajusculeQuiCompte(a))
            Signale(a, CasseDemandee::minuscule, kTypeCasse, 2, 347, 162, a,
                    " ne prend pas la majuscule quand il est adjectif.");
        MarqueCasseExaminee(a);
        MarqueCasseExaminee(noeud);
        return;
    }
    // The remaining cases compare the word with the noun it completes, so without function 137 or
    // a parent there is nothing to judge.
    if (f != 137 || !AvecNoyau(parent)) {
        MarqueCasseExaminee(noeud);
        return;
    }
    // These two parents exempt the word from the advice against abbreviations and from the final
    // demand for lower case, but not from the capital that a proper name asks for.
    const bool pointDeReference = EstLexie(parent, 769) || EstLexie(parent, 784);
    // This advice asks for no change of case and does not return, so the same word can still get a
    // case remark further down.
    if (noeud->DonneNoyau()->ATrait337A339Ou345() && !pointDeReference)
        Signale(noeud, CasseDemandee::aucune, kTypeConseil, 2, 383, k,
                "Il est toujours préférable d’utiliser la forme longue du point cardinal plutôt que sa forme "
                "abrégée."_mr);
    // The generic noun takes the lower case and the cardinal point the capital: «Pôle nord» gets
    // 347 on the first word and 348 on the second, towards «pôle Nord».
    if (EstLexie(parent, lexie::pole) && Contigus(parent, noeud) && !EstLexie(noeud, 658)) {
        const bool specifique = NoyauEstMotSimple(noeud);
        if (AMajusculeQuiCompte(parent)) {
            Signale(parent, CasseDemandee::minuscule, kTypeCasse, 2, 347, k, "Dans le nom géographique "_mr, parent,
                    " ", noeud, ", ", parent, " constitue l’élément générique et s’écrit avec une minuscule."_mr);
            MarqueCasseExaminee(parent);
        }
        if (specifique)
            Signale(noeud, CasseDemandee::majuscule, kTypeCasse, 2, 348, k, "Dans le nom géographique "_mr, parent, " ",
                    noeud, ", ", noeud, " constitue l’élément spécifique et s’écrit avec une majuscule."_mr);
        MarqueCasseExaminee(noeud);
        return;
    }
    const uint16_t kp = CategorieDuNoyau(parent);
    const Mot* p = parent->DonneNoyau();
    // Trait 1183 alone does not earn the capital: that way in also needs trait 1125 and the test
    // of the right children. If another condition of the list holds, it still switches the message
    // to the road wording and the category from 190 to 703.
    const bool voie = p->ATrait(1183);
    if (kp == 68 || kp == 71 || (kp == 45 && p->FormeCommenceParMajuscule()) || NoyauATrait1186AvecOrdinal138(parent) ||
        (voie && p->ATrait(1125) && parent->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 41, 137))) {
        if (NoyauEstMotSimple(noeud))
            Signale(noeud, CasseDemandee::majuscule, kTypeCasse, 2, 348, voie ? 703 : k, noeud,
                    " prend la majuscule quand ",
                    voie ? "il fait partie du nom d’une voie de communication"_mr : "on l’appose à un nom propre"_mr,
                    ".");
    } else if (AMajusculeQuiCompte(noeud) && !pointDeReference) {
        // Reached when the parent is neither a proper name nor a road that qualifies, so the word
        // only gives a direction.
        Signale(noeud, CasseDemandee::minuscule, kTypeCasse, 2, 347, k, noeud,
                " ne prend pas la majuscule quand il a valeur d’adjectif et indique une direction."_mr);
    }
    MarqueCasseExaminee(noeud);
}

void VerifieTerritoire(SArbre* noeud, SArbre* parent, bool passe)
{
    if (!AvecNoyau(noeud)) return;
    constexpr int32_t k = 190;
    // Goes before the word in the messages: «l’» before a vowel, as in «l’Ouest», else «le » with
    // its own space, as in «le Nord».
    const char* art = noeud->DonneNoyau()->CommenceParVoyelle(nullptr) ? "l’"_mr : "le ";
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    // Without such a determiner right before the word, the sense cannot be settled: a capital gets
    // a remark only, and a lower case gets nothing.
    if (!(NoyauATrait1066EtNombre(d, 1) && Contigus(d, noeud))) {
        if (AMajusculeQuiCompte(noeud))
            Signale(noeud, CasseDemandee::aucune, kTypeRemarque, 0, 347, k, "La majuscule est correcte si ",
                    Ref{noeud, 5}, " désigne ici un territoire spécifique. Sinon, la minuscule est requise."_mr);
        MarqueCasseExaminee(noeud);
        return;
    }
    SArbre* c = FilsDroit(noeud, 137);
    SArbre* e = FilsDroit(noeud, 85);
    // The first context that matches ends the search, even when the word is already written as it
    // asks. A lower-case word followed by a place name, for instance, enters the second branch,
    // raises nothing and never reaches the open remarks below.
    if (!EstLexie(noeud, 825) && AvecNoyau(c) && ATraitSemantique(c, 1641) && Contigus(noeud, c)) {
        if (NoyauEstMotSimple(noeud))
            Signale(noeud, CasseDemandee::majuscule, kTypeCasse, 2, 348, k, "La majuscule est requise puisque \vG", art,
                    "\vg", noeud, " ", c, " semble désigner un territoire géographique ou ethnique bien délimité."_mr);
    } else if (EstNomPropre407DeLieu(e) && NoyauFinitOuCommence(noeud, e)) {
        if (AMajusculeQuiCompte(noeud))
            Signale(noeud, CasseDemandee::minuscule, kTypeCasse, 2, 347, k, noeud,
                    " s’écrit avec une minuscule quand il est suivi d’un complément en «de» désignant une région."_mr);
    } else if (noeud->DonneCategorie() == 407 &&
               noeud->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227, fonction::determinant) &&
               !EstLexie(noeud, 825) && CategorieDuNoyau(parent) == 68 && ATraitSemantique(parent, 1811) &&
               NoyauFinitOuCommence(parent, noeud)) {
        if (NoyauEstMotSimple(noeud))
            Signale(noeud, CasseDemandee::majuscule, kTypeCasse, 2, 348, k, "La majuscule est requise si ", parent, " ",
                    Ref{noeud, 4}, " est un nom géographique désignant un territoire spécifique."_mr);
    } else if (noeud->SansFilsDroit(true) || !passe) {
        // With no right dependant, or with passe clear, both senses stay possible. The remark
        // follows the spelling: 474 explains when a capital is right, 473 when a lower case is.
        if (AMajusculeQuiCompte(noeud))
            Signale(noeud, CasseDemandee::aucune, kTypeRemarque, 0, 474, k, "La majuscule est correcte si \vG", art,
                    "\vg", noeud,
                    " désigne ici un territoire spécifique. S’il désigne plutôt la direction ou l’emplacement, il faut "
                    "l’écrire avec une minuscule."_mr);
        else if (NoyauEstMotSimple(noeud))
            Signale(noeud, CasseDemandee::aucune, kTypeRemarque, 0, 473, k, "La minuscule est correcte si \vG", art,
                    "\vg", noeud,
                    " désigne ici la direction ou l’emplacement. S’il désigne plutôt un territoire spécifique, il faut "
                    "l’écrire avec une majuscule."_mr);
    } else if (AMajusculeQuiCompte(noeud)) {
        // Here passe is set and the word has a right dependant that matched no territory, so the
        // capital is judged wrong outright instead of being left open.
        Signale(noeud, CasseDemandee::minuscule, kTypeCasse, 2, 347, k, "La minuscule est requise puisque \vG", art,
                "\vg", noeud,
                " ne semble pas désigner ici un territoire spécifique, mais plutôt une simple direction."_mr);
    }
    MarqueCasseExaminee(noeud);
}

void SignaleMajusculeDHabitants(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    // Raised whatever the present spelling, so a caller that wants only lower-case words noted
    // must test NoyauEstMotSimple first.
    Signale(noeud, CasseDemandee::majuscule, kTypeCasse, 2, 348, 163, noeud, " prend une majuscule quand ",
            CategorieDuNoyau(noeud) == 2 ? "il est uni à un nom qui" : "il",
            " désigne les habitants d’une région donnée."_mr);
}

// First asks whether the word can name a language at all, then splits on how it is written. Each
// half looks for signs that settle language or person, and falls back on an explanatory remark
// when AlerterGentiles allows it.
void VerifieNomDeLangueOuDePeuple(const typLien* lien, SArbre* parent, uint16_t f)
{
    if (lien == nullptr || !AvecNoyau(lien->monNoeud)) return;
    constexpr int32_t k = 163;
    SArbre* n = lien->monNoeud;
    SArbre* h = Prefixe(n);
    // A language name is masculine and singular, so a feminine, a plural or a word without trait
    // 1668 names people. Gender 2 or number 2 leads here, while gender 3, which has both bits,
    // with number 1 stays open.
    if (!ATraitSemantique(n, 1668) || n->DonneGenre() == 2 || n->DonneNombre() == 2) {
        if (NoyauEstMotSimple(n)) SignaleMajusculeDHabitants(n);
        if (NoyauEstMotSimple(h)) SignaleMajusculeDHabitants(h);
    } else if (!NoyauEstMotSimple(n)) {
        // Under function 167 the capital is the expected spelling, so it is accepted without a
        // remark; the lower-case half asks for it under the same function.
        if (!AMajusculeQuiCompte(n) || f == 167) {
            MarqueCasseExaminee(n);
            return;
        }
        // The object of «parler» names a language, so the capital is refused outright. The prefix
        // is then told to follow, without a look at its own case.
        if (EstComplementDeLexie920SousFonction74(lien)) {
            Signale(n, CasseDemandee::minuscule, kTypeCasse, 2, 347, k, n,
                    " prend une minuscule quand il désigne la langue.");
            if (h != nullptr)
                Signale(h, CasseDemandee::minuscule, kTypeCasse, 2, 347, k, "Quand ", n,
                        " s’écrit avec une minuscule, "_mr, h, " s’écrit aussi avec une minuscule."_mr);
        } else {
            SArbre* d = FilsGauche(n, fonction::determinant);
            // A determiner without trait 1066, with no child of functions 138 or 137 beside it, is
            // taken as enough to point to a person, so the capital passes in silence.
            const bool determinantSeul =
                AvecNoyau(d) && !ATrait(d, 1066) && FilsGauche(n, 138) == nullptr && FilsDroit(n, 137) == nullptr;
            if (!determinantSeul && AlerterGentiles()) {
                Signale(n, CasseDemandee::aucune, kTypeRemarque, 0, 476, k, n,
                        " s’écrit en effet avec une majuscule s’il désigne une personne. Cependant, il prend la "
                        "minuscule s’il désigne une langue."_mr);
                if (h != nullptr)
                    Signale(h, CasseDemandee::aucune, kTypeRemarque, 1, 475, k,
                            "Si vous décidez de mettre une minuscule à ", n,
                            " après avoir lu l’explication sur ce mot, mettez-en une à "_mr, h, " aussi.");
            }
        }
    } else if (f == 167) {
        SignaleMajusculeDHabitants(n);
    } else {
        SArbre* d = FilsGauche(n, fonction::determinant);
        // Any one sign is enough: function 192, the object of «parler», «en» before the word, or
        // an adjacent determiner with trait 1072 and a masculine reading. The bit test lets
        // genders 1 and 3 through but not 2. ATrait stays ahead of d->DonneGenre() because d is
        // null when there is no determiner.
        const bool langue = f == 192 || (f == 74 && EstLexie(parent, lexie::parler)) ||
                            EstLexie(FilsGauche(n, 223), lexie::enPreposition) ||
                            (ATrait(d, 1072) && (d->DonneGenre() & 1) != 0 && Contigus(d, n)) ||
                            EstComplement85DeCategorie405Lexie1203Ou680(n, parent, f);
        // The word itself is already in lower case here, so only its prefix can be at odds with
        // the language sense.
        if (langue) {
            if (AMajusculeQuiCompte(h))
                Signale(h, CasseDemandee::minuscule, kTypeCasse, 2, 347, k, h,
                        " s’écrit avec une minuscule quand il est uni à "_mr, n,
                        " et que ce dernier désigne une langue.");
        } else if (AlerterGentiles()) {
            Signale(n, CasseDemandee::aucune, kTypeRemarque, 0, 475, k, n,
                    " s’écrit en effet avec une minuscule s’il désigne une langue. Cependant, il prend la majuscule "
                    "s’il désigne une personne."_mr);
            if (h != nullptr) SignaleMemeDecisionDeCasse(h, n);
        }
    }
    MarqueCasseExaminee(n);
    // h is null for a word without a prefix, so MarqueCasseExaminee has to accept null.
    MarqueCasseExaminee(h);
}

void VerifieGentileUni(const typLien* lien, bool passe, uint16_t f)
{
    if (lien == nullptr || !AvecNoyau(lien->monNoeud)) return;
    SArbre* n = lien->monNoeud;
    SArbre* h = Prefixe(n);
    SArbre* g = lien->DonneParent();
    // A lower-case word with a determiner is taken as a noun for people and gets the capital. Any
    // other is treated as an adjective, and only if the level 1 rules are allowed or forced and
    // its function is not one of the four listed.
    if (NoyauEstMotSimple(n) && FilsGauche(n, fonction::determinant) != nullptr) {
        SignaleMajusculeDHabitants(n);
        if (h != nullptr) SignaleMajusculeDHabitants(h);
    } else if (ForceOuPermetReglesNiveau1(passe) && !Parmi(f, {167, 45, 46, 174})) {
        // Right after lexeme 923 written with a capital, the word counts as part of that name and
        // keeps its own capital. The exemption does not reach the prefix, which is tested apart.
        const bool partie =
            f == 137 && EstLexie(g, 923) && g->DonneNoyau()->FormeCommenceParMajuscule() && Contigus(g, n);
        if (AMajusculeQuiCompte(n) && !partie)
            Signale(n, CasseDemandee::minuscule, kTypeCasse, 2, 347, 162, n,
                    " ne prend pas la majuscule quand il est adjectif.");
        if (AMajusculeQuiCompte(h))
            Signale(h, CasseDemandee::minuscule, kTypeCasse, 2, 347, 162, h, " prend une minuscule quand il est uni à ",
                    n, " et que ce dernier est employé comme adjectif."_mr);
    }
    MarqueCasseExaminee(n);
    MarqueCasseExaminee(h);
}

void VerifieVoieOuSaint(const typLien* lien, SArbre* parent)
{
    if (lien == nullptr || !AvecNoyau(lien->monNoeud) || !AvecNoyau(parent)) return;
    constexpr int32_t k = 196;
    SArbre* s = lien->monNoeud;
    const Mot* p = parent->DonneNoyau();
    // The saint's case needs a proper name not typed with a hyphen. One typed with a hyphen fails
    // both this test and the one for category 45, so s is only marked.
    if (p->DonneCategorie() == 68 && p->ATraitSemantique(1783) && !p->AEtatInitialBit4()) {
        const char* t = s->DonneGenre() == 2 ? "la sainte elle-même"_mr : "le saint lui-même"_mr;
        // An address settles the sense as a road name. A capital then passes in silence and a
        // lower case gets the firm 360; outside an address, either spelling gets the open remark
        // 352, worded to fit it.
        const bool adresse = DonneServicesReglesPhrase().LienConcerneNumeroDAdresse(lien);
        if (!NoyauEstMotSimple(s)) {
            if (AMajusculeQuiCompte(s) && !adresse)
                Signale(s, CasseDemandee::aucune, kTypeRemarque, 0, 352, k, "Si ", s, " ", parent, " désigne "_mr, t,
                        ", ", s, " doit s’écrire avec une minuscule. Cependant, si "_mr, s, " ", parent,
                        " est le nom d’un lieu, d’une fête, d’un monument…, la majuscule est correcte et le trait "
                        "d’union est requis."_mr);
        } else if (!adresse) {
            Signale(s, CasseDemandee::aucune, kTypeRemarque, 0, 352, k, "La minuscule est correcte si ", s, " ", parent,
                    " désigne ici "_mr, t, ". Dans le cas contraire, ", s,
                    " doit s’écrire avec une majuscule et se joindre à "_mr, parent, " avec un trait d’union."_mr);
        } else {
            Signale(s, CasseDemandee::majuscule, kTypeCasse, 2, 360, k,
                    "Quand il entre dans la composition du nom d’une voie de communication, "_mr, Ref{s, 13},
                    " doit s’écrire avec une majuscule."_mr);
        }
    } else if (p->DonneCategorie() == 45) {
        // In such an expression both words take the capital and are checked apart, so the parent
        // is marked as well as s.
        if (DonneServicesReglesPhrase().NoyauATrait1172Ou1173Ou1174(parent)) {
            if (NoyauEstMotSimple(s))
                Signale(s, CasseDemandee::majuscule, kTypeCasse, 2, 348, k, "Dans l’expression "_mr, s, " ", parent,
                        ", ", s, " s’écrit normalement avec une majuscule."_mr);
            if (NoyauEstMotSimple(parent))
                Signale(parent, CasseDemandee::majuscule, kTypeCasse, 2, 348, k, "Dans l’expression "_mr, s, " ",
                        parent, ", ", parent, " s’écrit normalement avec une majuscule."_mr);
            MarqueCasseExaminee(parent);
        } else if (NoyauEstMotSimple(parent) && AMajusculeQuiCompte(s)) {
            // Asked only when the parent is itself a simple word; otherwise the capital on s is
            // left alone.
            Signale(s, CasseDemandee::minuscule, kTypeCasse, 2, 347, k, s,
                    " s’écrit avec une minuscule dans ce contexte."_mr);
        }
    }
    MarqueCasseExaminee(s);
}

void VerifieOrdreReligieux(SArbre* noeud, SArbre* ordre)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(ordre)) return;
    constexpr int32_t k = 184;
    if (AMajusculeQuiCompte(ordre))
        Signale(ordre, CasseDemandee::minuscule, kTypeCasse, 2, 347, k, "Dans le nom d’un ordre religieux, "_mr,
                Ref{ordre, 12}, " s’écrit toujours avec une minuscule."_mr);
    // The head word's category decides: a noun, 45, in lower case gets 348, an adjective, 51, with
    // a capital gets 347, and another category is marked without a remark.
    const uint16_t kn = CategorieDuNoyau(noeud);
    if (kn == 45 && NoyauEstMotSimple(noeud))
        Signale(noeud, CasseDemandee::majuscule, kTypeCasse, 2, 348, k,
                "Dans le nom d’un ordre religieux, le complément, "_mr, noeud,
                ", s’écrit toujours avec une majuscule."_mr);
    else if (kn == 51 && AMajusculeQuiCompte(noeud))
        Signale(noeud, CasseDemandee::minuscule, kTypeCasse, 2, 347, k,
                "Dans le nom d’un ordre religieux, l’adjectif, "_mr, noeud,
                ", s’écrit toujours avec une minuscule."_mr);
    MarqueCasseExaminee(ordre);
    MarqueCasseExaminee(noeud);
}

void VerifieVilleAdministration(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    // Either spelling can be right depending on the sense, so the capital gets an explanation only
    // and the lower case passes in silence.
    if (AMajusculeQuiCompte(noeud))
        Signale(noeud, CasseDemandee::aucune, kTypeRemarque, 0, 474, 159, noeud,
                " prend bien une majuscule au sens de «administration urbaine». Si on l’utilise plutôt au sens courant "
                "de «agglomération importante», la minuscule est alors requise."_mr);
    MarqueCasseExaminee(noeud);
}
