/*
 * Writes the text of a combination by walking its tree from the root: each node becomes a string
 * made of its inflected word, its determiner and linking word, its pronouns and negation, and the
 * texts of its dependents. Strings are built from right to left, because elision, contraction and
 * some word forms depend on the first letter of what follows. The walk works in 8-bit Mac Roman;
 * the entry points at the end convert the result and cache it in the record. The word services
 * must be installed, or the text is empty.
 */
#include "engine/lexicon/combi/TexteCombi.h"

#include <algorithm>
#include <cstdio>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/Combi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/lexicon/combi/ServicesCombi.h"

namespace combi2 {

namespace {

constexpr char kApostrophe = '\xD5';

// Marks that a text may start with and that the joining rules look through.
bool EstMarque(char c)
{
    return c == '@' || c == '{' || c == '}';
}

// The first character of the text past the marks and word tags (0 when none).
char PremierCar(const std::string& t)
{
    // Elision has to see the word behind its tag: with a tagged "eau" this returns 'e', not '<'. A
    // '<' that is never closed counts as an ordinary character.
    size_t i = 0;
    while (i < t.size()) {
        if (EstMarque(t[i])) {
            ++i;
        } else if (t[i] == '<') {
            const size_t f = t.find('>', i);
            if (f == std::string::npos) return t[i];
            i = f + 1;
        } else {
            return t[i];
        }
    }
    return 0;
}

bool EstVoyelle(char c)
{
    const unsigned char k = ClasseCar(c);
    return k == kClasseMinVoyelle || k == kClasseMajVoyelle;
}

// The text starts with a vowel (or an h when avecH).
bool CommenceParVoyelle(const std::string& t, bool avecH)
{
    const char c = PremierCar(t);
    return EstVoyelle(c) || (avecH && (c == 'h' || c == 'H'));
}

// The piece put in front of the text: one blank between them, except after a
// blank or an apostrophe, before an empty text, and before a text that
// starts with a blank, ",", "-" or "]".
std::string Joins(const std::string& piece, const std::string& texte)
{
    if (piece.empty()) return texte;
    if (texte.empty()) return piece;
    // Trailing '@' marks are looked through to find the real last character. So "de" and "la" give
    // "de la", "l’" and "eau" give "l’eau", and "pain" before ", mais" gets no second blank.
    size_t fin = piece.size();
    while (fin > 0 && piece[fin - 1] == '@') --fin;
    const char dernier = fin > 0 ? piece[fin - 1] : 0;
    const char c = PremierCar(texte);
    if (dernier == ' ' || dernier == kApostrophe || c == ' ' || c == ',' || c == '-' || c == ']') return piece + texte;
    return piece + " " + texte;
}

// "le " or "l’" (and the like) before the text.
std::string Elide(const char* plein, const char* elide, const std::string& texte, bool avecH = true)
{
    return Joins(CommenceParVoyelle(texte, avecH) ? elide : plein, texte);
}

bool FinitPar(const std::string& s, const std::string& fin)
{
    return s.size() >= fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
}

std::string Typographique(std::string s)
{
    std::replace(s.begin(), s.end(), '\'', kApostrophe);
    return s;
}

// Which of the four forms (masculine/feminine, singular/plural).
const char* Forme4(bool fem, bool pl, const char* ms, const char* fs, const char* mp, const char* fp)
{
    return pl ? (fem ? fp : mp) : (fem ? fs : ms);
}

// Works for one call on one record and keeps references to both the record and the options. The
// options also carry an answer back: manque is set when a form could not be produced. The service
// pointer is used without a test, so the caller checks it beforehand.
class Redacteur {
public:
    Redacteur(Combi& c, OptionsTexteCombi& o) : maCombi(c), mesOptions(o), s(DonneServicesMotCombi()) {}

    std::string Ecris(NoeudCombi& n, const std::string& suivant);

private:
    Mot* MotDuNoeud(NoeudCombi& n);
    std::string EcrisMot(NoeudCombi& n, Mot* mot, bool aDroite, const std::string& suivant);
    std::string EcrisDeterminant(NoeudCombi& n, const std::string& suivant);
    std::string EcrisCoordination(NoeudCombi& n, const std::string& texte);
    std::string EcrisPronoms(NoeudCombi& n, Mot* mot, const std::string& texte);
    std::string Manque(Mot* mot, const char* marque)
    {
        // The base form followed by a visible marker stands in for the missing form, so the text
        // keeps its place for the word.
        mesOptions.manque = true;
        return s->DonneFormeCanonique(mot) + marque;
    }
    bool EstLexieConnue(NoeudCombi& n, Mot* mot, int code)
    {
        if (s->EstLexie(mot, code)) return true;
        // The node's own lexeme is the second chance when the reading does not match. An unknown
        // code gives 0, which must not match a node whose lexeme is 0.
        const uint32_t l = DonneLexieConnue(code);
        return l != 0 && l == n.maLexie;
    }

    Combi& maCombi;
    OptionsTexteCombi& mesOptions;
    ServicesMotCombi* s;
    int mesOptionsGraphie = 4096;
};

Mot* Redacteur::MotDuNoeud(NoeudCombi& n)
{
    // Without candidate words, the caller's word is offered as a hint to marked nodes only. The
    // spelling options come from that word when there is one, so the other words of the text
    // follow its spelling.
    Mot* mot = mesOptions.mots.empty() ? n.DonneMot(n.estMarque ? mesOptions.mot : nullptr, mesOptions.tas)
                                       : n.DonneMotParmi(mesOptions.mots, mesOptions.tas);
    if (!mot) return nullptr;
    mesOptionsGraphie = s->DonneOptionsGraphie(mesOptions.mot ? mesOptions.mot : mot);
    s->AppliqueOptionsGraphie(mot, mesOptionsGraphie);
    return mot;
}

std::string Redacteur::EcrisMot(NoeudCombi& n, Mot* mot, bool aDroite, const std::string& suivant)
{
    if (!mot) {
        mesOptions.manque = true;
        return "(**PAS DE MOT**)";
    }
    const bool fem = n.A(0), pl = n.A(1);
    const int genre = fem ? 2 : 1, nombre = pl ? 2 : 1;
    const int relation = n.monLienParent ? n.monLienParent->maRelation : -1;
    std::string t;
    bool variable = false;
    // These known lexemes are written as a bare letter or "xe" and must not be inflected, which is
    // why the empty branch below comes before the verb and noun cases.
    for (int code : {15, 16, 19, 20})
        if (EstLexieConnue(n, mot, code)) t = "X", variable = true;
    for (int code : {26, 27})
        if (!variable && EstLexieConnue(n, mot, code)) t = "x", variable = true;
    if (!variable && EstLexieConnue(n, mot, 78)) t = "xe", variable = true;
    if (variable) {
    } else if (s->DonneCategorie(mot) == 151) {
        const char* negation = n.A(10) ? "pas" : n.A(11) ? "plus" : n.A(12) ? "jamais" : nullptr;
        // Past participle: the form number is 44, plus 1 for feminine, plus 2 for plural, so
        // feminine plural is 47. The words in front are added nearest first: "aimé", "être aimé",
        // "pas être aimé", "ne pas être aimé".
        if (n.A(5)) {
            t = s->DonneFormeVerbale(mot, 44 + (fem ? 1 : 0) + (pl ? 2 : 0), genre, nombre, mesOptionsGraphie);
            if (t.empty()) return Manque(mot, " (**Pas de part. passé**)"_mr);
            if (relation == 10 || relation == 12 || relation == 13) t = Joins("être "_mr, t);
            if (negation) t = Joins(std::string(negation) + " ", t);
            if (n.A(9)) t = Elide("ne ", "n\xD5", t, false);
        } else if (n.A(6)) {
            t = s->DonneFormeVerbale(mot, 43, genre, nombre, mesOptionsGraphie);
            if (t.empty()) return Manque(mot, " (**Pas de part. prés.**)"_mr);
        } else if (n.A(33)) {
            // Compound form: with "avoir" the participle stays masculine singular (form 44),
            // otherwise it agrees. The auxiliary itself is added later by EcrisPronoms.
            const bool avoir = s->SeConjugueAvecAvoir(mot);
            const int forme = avoir ? 44 : 44 + (fem ? 1 : 0) + (pl ? 2 : 0);
            t = s->DonneFormeVerbale(mot, forme, avoir ? 1 : genre, avoir ? 1 : nombre, mesOptionsGraphie);
            if (t.empty()) return Manque(mot, " (**Pas de part. passé**)"_mr);
        } else {
            const bool conjugue = n.A(7) || n.A(32);
            if (conjugue) {
                // Forms come in blocks of six per tense, and the third person is at 2 in the
                // singular and 5 in the plural. Bit 32 in the plural gives 6 * 4 + 5 = 29.
                const int temps = n.A(32) ? 4 : n.A(34) ? 2 : n.A(35) ? 6 : 0;
                const int forme = 6 * temps + (pl ? 5 : 2);
                t = s->DonneFormeVerbale(mot, forme, genre, nombre, mesOptionsGraphie);
                if (t.empty())
                    if (Mot* autre = s->DonneLectureConjugaison(mot))
                        t = s->DonneFormeVerbale(autre, forme, genre, nombre, mesOptionsGraphie);
                if (s->AFormesAlternatives(mot)) {
                    // Of several alternatives the last is kept: "paie/paye" gives "paye".
                    const size_t barre = t.rfind('/');
                    if (barre != std::string::npos) t = t.substr(barre + 1);
                }
                if (t.empty()) return Manque(mot, " (**Pas d'ind. prés.**)"_mr);
                // The negation follows a conjugated verb, whereas EcrisPronoms puts it in front of
                // an infinitive.
                if (negation) t += std::string(" ") + negation;
            } else {
                t = s->DonneFormeCanonique(mot);
            }
            // Pronouns are added from the verb outwards, and this order gives the French one: "va
            // pas", "en va pas", "s’en va pas", "ne s’en va pas".
            if (n.A(36)) t = Elide("le ", "l\xD5", t);
            if (!s->ATrait(mot, 2671)) {
                if (n.A(13))
                    t = Joins("en ", t);
                else if (n.A(14))
                    t = Joins("y ", t);
            }
            if (n.A(3)) {
                t = Elide("se ", "s\xD5", t);
            } else if (n.A(4)) {
                t = Joins(n.A(13)                       ? "(s\xD5"
                                                          "en) "
                          : n.A(14)                     ? "(s\xD5y) "
                          : CommenceParVoyelle(t, true) ? "(s\xD5)"
                                                        : "(se) ",
                          t);
            }
            // Infinitives get "ne" and "qui" from EcrisPronoms; adding them here as well would
            // double them.
            if (conjugue) {
                if (n.A(9)) t = Elide("ne ", "n\xD5", t);
                if (n.A(28)) t = Joins("qui ", t);
            }
        }
    } else if (s->EstNomOuAdjectifVariable(mot)) {
        t = s->DonneFormeFlechie(mot, genre, nombre, mesOptionsGraphie);
        // An adjective placed directly before its noun takes its variant form ahead of a vowel or
        // h, as in "bel homme". Nothing may stand between them, hence the test on aDroite. When
        // there is no variant, the ordinary form stays.
        if (s->DonneCategorie(mot) == 51 && relation == R_Combi_Epit && n.monLienParent->maPosition < 0 && !aDroite &&
            CommenceParVoyelle(suivant, true) && (s->ATrait(mot, 1228) || (s->ATrait(mot, 19) && !fem && !pl))) {
            s->MetsFormeVariante(mot);
            const std::string variante = s->DonneFormeFlechie(mot, genre, nombre, mesOptionsGraphie);
            if (!variante.empty()) t = variante;
        }
        if (t.empty()) return Manque(mot, " (**Pas de morpho**)");
    } else {
        t = s->DonneFormeCanonique(mot);
    }
    if (n.A(15)) t += " x";
    if (n.A(30) || n.A(31)) {
        if (n.A(37)) t += " \x88";
        if (n.A(38)) t += " de";
        t += n.A(30) ? " qqch." : " qqn";
    }
    if (relation == R_Combi_COD && n.monParent && !pl && n.maSorteDeterminant == 0) {
        const uint32_t l110 = DonneLexieConnue(110), l112 = DonneLexieConnue(112);
        // This verb and object pair is completed with "de qqch." unless the verb already has an
        // indirect object linked by "de". The tests against 0 keep unknown codes from matching
        // nodes without a lexeme.
        if (l110 != 0 && l112 != 0 && n.monParent->maLexie == l110 && n.maLexie == l112) {
            bool objetDe = false;
            for (const auto& l : n.monParent->mesLiens)
                if (l->maRelation == R_Combi_COI && l->monNoeud->DonneLiaison() == "de") objetDe = true;
            if (!objetDe) t += " de qqch.";
        }
    }
    if (n.A(2) && !t.empty()) {
        const unsigned char classe = ClasseCar(t[0]);
        // The case is switched only for a lower-case letter, since autreCasse would turn a capital
        // into a small letter.
        if (classe == kClasseMinConsonne || classe == kClasseMinVoyelle)
            t[0] = static_cast<char>(InfoCar(t[0]).autreCasse);
    }
    // Apostrophes are converted before the tag is added, so the written form inside the tag's id
    // is left as the services gave it.
    t = Typographique(t);
    if (mesOptions.balises && std::find(mesOptions.mots.begin(), mesOptions.mots.end(), mot) != mesOptions.mots.end()) {
        char balise[200];
        std::snprintf(balise, sizeof balise, "<mot id=\"%u_%s_%d\">", n.maLexie, s->DonneForme(mot).c_str(),
                      maCombi.monNoCombi);
        t = balise + t + "</mot>";
    }
    return t;
}

std::string Redacteur::EcrisDeterminant(NoeudCombi& n, const std::string& suivant)
{
    const bool fem = n.A(0), pl = n.A(1);
    std::string liaison = n.DonneLiaison();
    const int k = n.maSorteDeterminant;
    // Right to left: the number word, the article, the pre-determiner, the
    // linking word.
    std::string t;
    switch (n.monMotNombre) {
        case 1: t = "x"; break;
        case 2: t = "x et x"; break;
        case 3: t = "deux"; break;
        case 4: t = "xe"; break;
        case 5: t = Forme4(fem, pl, "premier", "première"_mr, "premiers", "premières"_mr); break;
        case 6: t = Forme4(fem, pl, "dernier", "dernière"_mr, "derniers", "dernières"_mr); break;
        default: break;
    }
    // The article agrees in sound with its direct neighbour, which is the number word when there
    // is one: "l’eau", but "la première eau".
    const std::string apres = t.empty() ? suivant : t;
    const bool voyelle = CommenceParVoyelle(apres, true);
    // "là" ends in the same letter as "à" but does not contract, so it is excluded. For "de", the
    // blank in " de" keeps a word that merely ends in those letters from matching.
    const bool apresA = FinitPar(liaison, "\x88") && liaison != "l\x88";
    const bool apresDe = liaison == "de" || FinitPar(liaison, " de");
    bool contracte = false;
    std::string article;
    switch (k) {
        case 1:
            if (apresDe) {
                // contracte means that the article text already contains the preposition, which
                // must then be removed from the linking word below.
                contracte = true;
                article = pl ? (voyelle ? "d\xD5" : "de") : fem ? "d\xD5une" : "d\xD5un";
            } else {
                article = pl ? "des" : fem ? "une" : "un";
            }
            break;
        case 2:
            if (apresDe) {
                contracte = true;
                article = pl ? "des" : voyelle ? "de l\xD5" : fem ? "de la" : "du";
            } else if (apresA) {
                contracte = true;
                article = pl ? "aux" : voyelle ? "\x88 l\xD5" : fem ? "\x88 la" : "au";
            } else {
                article = pl ? "les" : voyelle ? "l\xD5" : fem ? "la" : "le";
            }
            break;
        case 3: article = pl ? "ces" : fem ? "cette" : voyelle ? "cet" : "ce"; break;
        case 4: article = pl ? "des" : voyelle ? "de l\xD5" : fem ? "de la" : "du"; break;
        case 5:
        case 6:
        case 7: {
            static const char* const kPossessifs[3][3] = {
                {"mon", "ma", "mes"}, {"ton", "ta", "tes"}, {"son", "sa", "ses"}};
            const auto& p = kPossessifs[k - 5];
            // A feminine word starting with a vowel or h takes the masculine possessive: "mon
            // amie".
            article = pl ? p[2] : (fem && !voyelle) ? p[1] : p[0];
            break;
        }
        case 8: article = pl ? "nos" : "notre"; break;
        case 9: article = pl ? "vos" : "votre"; break;
        case 10: article = pl ? "leurs" : "leur"; break;
        case 11: article = Forme4(fem, pl, "tel", "telle", "tels", "telles"); break;
        case 12: article = fem ? "aucune" : "aucun"; break;
        case 13: article = voyelle ? "d\xD5" : "de"; break;
        default: break;
    }
    t = Joins(article, t);
    if (n.monPredeterminant == 1)
        t = Joins(Forme4(fem, pl, "tout", "toute", "tous", "toutes"), t);
    else if (n.monPredeterminant == 2)
        t = Joins("de", t);
    if (contracte) {
        // Removes the preposition absorbed by the article: two characters for "de", one for "à".
        // "à côté de" with a masculine singular definite article becomes "à côté", and the final
        // join gives "à côté du".
        liaison.erase(liaison.size() - std::min<std::size_t>(liaison.size(), apresDe ? 2 : 1));
        while (!liaison.empty() && liaison.back() == ' ') liaison.pop_back();
    } else if (!liaison.empty() && k == 0 && n.monPredeterminant == 0 && t.empty()) {
        // Only a linking word that directly touches the following text is elided here: "de" before
        // "eau" gives "d’eau", "que" before "elle" gives "qu’elle".
        const bool voyelleSuivant = CommenceParVoyelle(suivant, true);
        if (voyelleSuivant && (liaison == "de" || FinitPar(liaison, " de")))
            liaison.replace(liaison.size() - 2, 2, "d\xD5");
        if (voyelleSuivant && (liaison == "que" || FinitPar(liaison, " que")))
            liaison.replace(liaison.size() - 3, 3, "qu\xD5");
    }
    return Joins(liaison, t);
}

std::string Redacteur::EcrisCoordination(NoeudCombi& n, const std::string& texte)
{
    std::string t = texte;
    // Later steps land further out: with bits 27 and 17, "elle" becomes "qu’elle", then "et
    // qu’elle". Within a pair such as 16 and 17, the first bit wins.
    if (n.A(27)) t = Elide("que ", "qu\xD5", t);
    if (n.A(16))
        t = Joins(", ", t);
    else if (n.A(17))
        t = Joins("et ", t);
    if (n.A(18))
        t = Joins("ou ", t);
    else if (n.A(19))
        t = Joins("ni ", t);
    if (n.A(25))
        t = Joins(", mais ", t);
    else if (n.A(26))
        t = Joins("soit ", t);
    return t;
}

std::string Redacteur::EcrisPronoms(NoeudCombi& n, Mot* mot, const std::string& texte)
{
    if (!mot) return texte;
    const int categorie = s->DonneCategorie(mot);
    const bool verbe = categorie == 151;
    const bool adjectif = categorie == 51 || categorie == 205 || categorie == 206 || categorie == 208;
    // Only infinitives and compound forms are handled here, as EcrisMot has already dressed
    // participles and simple conjugated verbs. Adjectives take the negation word alone, as in "pas
    // cher".
    const bool verbeSimple = verbe && ((!n.A(5) && !n.A(6) && !n.A(7) && !n.A(32)) || n.A(33));
    if (!adjectif && !verbeSimple) return texte;
    std::string t = texte;
    if (n.A(10))
        t = Joins("pas ", t);
    else if (n.A(11))
        t = Joins("plus ", t);
    else if (n.A(12))
        t = Joins("jamais ", t);
    if (adjectif) return t;
    if (n.A(33)) {
        const bool avoir = s->SeConjugueAvecAvoir(mot);
        const bool pl = n.A(1);
        // The auxiliary is present for bit 7, subjunctive for bit 32 and infinitive otherwise.
        // With "avoir" and bits 33, 7, 9 and 10, "vu" grows to "pas vu", "a pas vu" and "n’a pas
        // vu".
        const char* aux = n.A(7)    ? (avoir ? (pl ? "ont " : "a ") : (pl ? "sont " : "est "))
                          : n.A(32) ? (avoir ? (pl ? "aient " : "ait ") : (pl ? "soient " : "soit "))
                                    : (avoir ? "avoir " : "être "_mr);
        t = Joins(aux, t);
        if (n.A(13))
            t = Joins("en ", t);
        else if (n.A(14))
            t = Joins("y ", t);
        if (n.A(36)) t = Elide("le ", "l\xD5", t);
    }
    if (n.A(9)) t = Elide("ne ", "n\xD5", t);
    if (n.A(28)) t = Joins("qui ", t);
    return t;
}

std::string Redacteur::Ecris(NoeudCombi& n, const std::string& suivant)
{
    Mot* mot = MotDuNoeud(n);
    const int groupe = mesOptions.groupe ? *mesOptions.groupe : -1;
    const bool structure = mesOptions.structure && groupe >= 0;
    NoeudCombi* choisi = nullptr;
    int lienChoisi = -1;
    if (structure) {
        // In structure mode a neighbour of the node that belongs to the group is looked for first;
        // only without one is a link leading to the group further down tried.
        choisi = n.ChercheGroupeAutour(groupe, n.monParent, true, mesOptions.tas);
        if (!choisi) lienChoisi = n.IndexLienVersGroupe(groupe, true, mesOptions.tas);
    }
    // The parts, right to left.
    std::vector<LienCombi*> apres, avant;
    // Position 0 counts as right of the head.
    for (auto& l : n.mesLiens) (l->maPosition >= 0 ? apres : avant).push_back(l.get());
    std::string droite, gauche, exterieur, texteChoisi, texteLien;
    auto ecrisLien = [&](LienCombi* l, const std::string& contexte) {
        // A dependent with nothing written after it yet sees the text that follows the whole node,
        // so elision works across node borders.
        return Ecris(*l->monNoeud, contexte.empty() ? suivant : contexte);
    };
    auto place = [&](LienCombi* l, std::string& partie, const std::string& contexte) {
        std::string x = ecrisLien(l, contexte);
        // The text of the chosen node or link is set aside instead of joining its side, because
        // structure mode puts it in a place of its own.
        if (structure && l->monNoeud.get() == choisi) {
            texteChoisi = x;
        } else if (structure && lienChoisi >= 0 && n.mesLiens[static_cast<size_t>(lienChoisi)].get() == l) {
            texteLien = x;
        } else {
            partie = Joins(x, partie);
        }
    };
    // Goes from the last link to the first, since a dependent needs the text to its right before
    // it can be written.
    for (size_t i = apres.size(); i-- > 0;) place(apres[i], droite, droite);
    std::string tete;
    if (structure)
        tete = n.estMarque || !mot ? std::string() : Typographique(s->DonneForme(mot));
    else
        tete = EcrisMot(n, mot, !droite.empty(), droite.empty() ? suivant : droite);
    const std::string apresTete = Joins(tete, droite.empty() ? suivant : droite);
    bool versExterieur = false;
    for (size_t i = avant.size(); i-- > 0;) {
        LienCombi* l = avant[i];
        // From the first coordination or subject met leftwards, the remaining links go outside the
        // determiner and prefixes. The switch is never reset within a node.
        if (l->maRelation == R_Combi_Coord || l->maRelation == R_Combi_Sujet) versExterieur = true;
        if (versExterieur)
            place(l, exterieur, gauche.empty() ? apresTete : gauche);
        else
            place(l, gauche, gauche.empty() ? apresTete : gauche);
    }
    if (structure) {
        // The linking word is written when the parent is the chosen node, when the group is found
        // nowhere from here, or when the parent's own search selects this node.
        const bool avecLiaison = (n.monParent && choisi == n.monParent) || (!choisi && lienChoisi < 0) ||
                                 (n.monLienParent && n.monParent &&
                                  n.monParent->ChercheGroupeAutour(groupe, nullptr, true, mesOptions.tas) == &n);
        const std::string prefixes = avecLiaison ? n.DonneLiaison() : std::string();
        std::string t;
        if (choisi) {
            // Head, the selected node's text, right, left, outer.
            t = Joins(tete, Joins(texteChoisi, Joins(droite, Joins(gauche, exterieur))));
        } else if (lienChoisi >= 0) {
            t = Joins(texteLien, Joins(tete, Joins(droite, Joins(exterieur, Joins(prefixes, gauche)))));
        } else {
            t = Joins(exterieur, Joins(prefixes, Joins(gauche, Joins(tete, droite))));
        }
        return t;
    }
    // Default order: outer, determiner and prefixes, left, head, right.
    std::string t = Joins(tete, droite);
    t = Joins(gauche, t);
    const bool racineVerbe = !n.monParent && mot && s->DonneCategorie(mot) == 151 && (n.A(7) || n.A(32));
    bool sujet = false;
    for (auto& l : n.mesLiens)
        if (l->maRelation == R_Combi_Sujet || l->maRelation == R_Combi_SujetReel) sujet = true;
    const std::string contexte = t.empty() ? suivant : t;
    // A conjugated root without a subject link gets an impersonal one. The negation is already in
    // the verb's text, so "ne pleut pas" becomes "il ne pleut pas".
    if (racineVerbe && !sujet && (n.A(21) || n.A(22) || n.A(23) || n.A(24))) {
        t = Joins(n.A(21)   ? "il "
                  : n.A(22) ? "ce "
                  : n.A(23) ? "\x8D"
                              "a "
                            : "cela ",
                  t);
    } else {
        // Pronouns must come before the determiner step, which elides on the first letter it sees:
        // "de" before "ne pas aimer" stays "de", while before "aimer" it becomes "d’".
        t = EcrisPronoms(n, mot, t);
        t = Joins(EcrisDeterminant(n, t.empty() ? contexte : t), t);
        t = EcrisCoordination(n, t);
    }
    return Joins(exterieur, t);
}

}  // namespace

std::string TexteCombiOctets(Combi& combi, OptionsTexteCombi& options)
{
    if (!combi.maRacine || !DonneServicesMotCombi()) return {};
    Redacteur r(combi, options);
    std::string t = r.Ecris(*combi.maRacine, std::string());
    // The record's own closing text is added only in the default layout.
    if (!options.structure && combi.mesDonnees) {
        const std::string texte = combi.mesDonnees->DonneChaine(combi.monNoTexte);
        if (!texte.empty()) t += " " + texte;
    }
    return t;
}

UniChaine TexteCombi(Combi& combi, OptionsTexteCombi& options)
{
    const std::string t = TexteCombiOctets(combi, options);
    return UniChaine(t.c_str(), UniChaine::kCodageMacRoman, static_cast<int>(t.size()));
}

const UniChaine& TexteSimpleCombi(Combi& combi, Tas* tas, Mot* mot)
{
    // The text is built on the first call only; later calls return it whatever pool or word they
    // pass.
    if (!combi.aTexteSimple) {
        OptionsTexteCombi o;
        o.tas = tas;
        o.mot = mot;
        combi.monTexteSimple = TexteCombi(combi, o);
        combi.aTexteSimple = true;
    }
    return combi.monTexteSimple;
}

const UniChaine& TexteAfficheCombi(Combi& combi, Tas* tas, Mot* mot, int16_t groupe)
{
    // Only the text of the last group asked for is kept. A call with another group overwrites it,
    // also for holders of an earlier reference, and a change of word alone does not rebuild it.
    if (combi.monGroupeAffiche != groupe) {
        OptionsTexteCombi o;
        o.tas = tas;
        o.mot = mot;
        o.groupe = &groupe;
        o.structure = true;
        combi.monTexteAffiche = TexteCombi(combi, o);
        combi.monGroupeAffiche = groupe;
    }
    return combi.monTexteAffiche;
}

std::string LibelleUsage(const Mot*, const std::string& marques, const std::string& texte)
{
    const char* libelle = nullptr;
    for (char c : marques) {
        // The cast is needed because a plain char may be signed, and 0x80 would then never compare
        // equal.
        const auto u = static_cast<unsigned char>(c);
        if (u == 0x80) {
            libelle = "Très fam."_mr;
            break;
        }
        // The loop goes on after this label so that a later 0x80 can still replace it: 'j'
        // followed by 0x80 gives the stronger label. Without any of these marks the result is
        // empty and texte is dropped.
        if ((u >= '^' && u <= '`') || u == 'j') libelle = "Fam.";
    }
    if (!libelle) return {};
    return std::string(libelle) + " " + texte;
}

}  // namespace combi2
