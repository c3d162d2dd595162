// The rule of function 51 on a parenthesised node: the final point written
// outside a parenthesis that is a whole sentence, and the number in figures
// between parentheses that repeats a number in letters (or the reverse).

#include "engine/rules/PointFinalParenthese.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/NoeudsRegles.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/donnees/ComplementsEtRepetitions.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/SegmentationOctets.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

// The parenthesised node: category 268 with its opening (function 203) and
// closing (202) parentheses.
constexpr uint16_t kCategorieParenthese = 268;
constexpr uint16_t kOuvrante = 203;
constexpr uint16_t kFermante = 202;

bool CommenceParChiffre(SArbre* chiffres)
{
    const char* forme = AvecNoyau(chiffres) ? chiffres->DonneNoyau()->DonneForme() : nullptr;
    return forme != nullptr && segmentation::EstChiffre(forme[0]);
}

// The figures' head word replaced in place by a copy, the new word (null
// when no copy could be made).
Mot* DupliqueEnPlace(SArbre* chiffres)
{
    Mot* ancien = chiffres->DonneNoyau();
    chiffres->RemplaceNoyauParCopie(ancien->DonneTasMot());
    Mot* nouveau = chiffres->DonneNoyau();
    return nouveau != ancien ? nouveau : nullptr;
}

// The point after the parenthesis: 335 when the parenthesis already ends
// with its own final point, else 336. Only for a parenthesis that holds a
// clause: a gloss between parentheses after a sentence («(« interprocess
// communication »).») is no sentence whose point would belong inside.
void VerifiePointFinal(SArbre* point, SArbre* parenthese)
{
    if (!EstCategorie(point, 180) || !parenthese->EstVerbe()) return;
    typContexte c;
    if (FilsDroit(parenthese, 219) != nullptr) {
        ComposePointFinalDoubleEmploi(c);
        SignaleAvecValeurs(point, kPointFinalDoubleEmploi, c);
    } else {
        ComposePointFinalADeplacer(c);
        SignaleAvecValeurs(point, kPointFinalADeplacer, c);
    }
}

// Digits without their trailing zeros.
std::string SansZerosFinaux(std::string texte)
{
    while (!texte.empty() && texte.back() == '0') texte.pop_back();
    return texte;
}

bool EnChiffres(SArbre* n)
{
    return AvecNoyau(n) && NoyauEstNombreEnChiffres(n);
}

bool EnLettres(SArbre* n)
{
    return AvecNoyau(n) && NoyauEstNumeralEnLettres(n);
}

enum class Sorte { Montant, Mesure, Simple };

bool PasseSorte(SArbre* n, Sorte sorte)
{
    switch (sorte) {
        case Sorte::Montant: return ATraitSemantique(n, 1717);
        case Sorte::Mesure: return AvecNoyau(n) && NoyauATrait1336OuLexie974Ou975(n);
        case Sorte::Simple: return ATraitSemantique(n, 1703);
    }
    return false;
}

// The parenthesis holds exactly the number N and X's head.
bool ParentheseExacte(SArbre* ouvrante, SArbre* fermante, SArbre* n, SArbre* x)
{
    if (SArbre::Precede(n, x))
        return ouvrante->DonneFin() == n->DonneDebut() && n->DonneFin() == x->DonneDebutNoyau() &&
               (x->EstCoordination() || x->DonneFinNoyau() == fermante->DonneDebut());
    return ouvrante->DonneFin() == x->DonneDebutNoyau() && n->DonneDebut() == x->DonneFinNoyau() &&
           n->DonneFin() == fermante->DonneDebut();
}

// The value of the lettered side split at 3r digits from the right: the
// decimals left-padded, without their trailing zeros, the integer part
// "0" when the value holds fewer digits than that.
void SepareDecimales(std::string& entier, std::string& decimales, std::size_t chiffres)
{
    if (entier.size() < chiffres) entier = std::string(chiffres - entier.size(), '0') + entier;
    decimales = SansZerosFinaux(entier.substr(entier.size() - chiffres));
    entier.erase(entier.size() - chiffres);
    if (entier.empty()) entier.push_back('0');
}

// A sum of money or a measure written in letters outside the parenthesis
// and in figures inside it (or the reverse): the figures corrected, or
// their unit prefix.
void VerifieMontantOuMesure(const typCadreNoeud* cadre, SArbre* x, SArbre* ouvrante, SArbre* fermante)
{
    SArbre* c = nullptr;
    SArbre* n = nullptr;
    Sorte sorte = Sorte::Simple;
    Coordonnant* coordination = CommeCoordination(x);
    SArbre* premier = coordination != nullptr ? coordination->DonnePremierCoordonne() : x;
    if (ATraitSemantique(premier, 1717)) {
        c = ExtraitCentsDeMontant(x);
        n = Fils(x, fonction::montant);
        sorte = Sorte::Montant;
    } else if (!x->EstCoordination() && NoyauATrait1336OuLexie974Ou975(x)) {
        n = FilsGauche(x, fonction::determinant);
        sorte = Sorte::Mesure;
    } else {
        if (x->EstCoordination() || !ATraitSemantique(x, 1703)) return;
        n = FilsGauche(x, fonction::determinant);
    }
    if (n == nullptr || !(EnChiffres(n) || EnLettres(n))) return;
    if (!ParentheseExacte(ouvrante, fermante, n, x)) return;
    // The element outside the parenthesis.
    const typCadreNoeud* r = cadre->monPrecedent;
    if (sorte != Sorte::Mesure)
        while (r != nullptr && !PasseSorte(r->monNoeud, sorte) && r->monPrecedent != nullptr &&
               r->monPrecedent->monNoeud != nullptr && SArbre::Precede(r->monPrecedent->monNoeud, r->monNoeud))
            r = r->monPrecedent;
    SArbre* y = r != nullptr ? r->monNoeud : nullptr;
    if (!AvecNoyau(y) || !PasseSorte(y, sorte)) return;
    SArbre* m = nullptr;
    if (sorte == Sorte::Montant && EnChiffres(n)) {
        c = ExtraitCentsDeMontant(y);
        m = Fils(y, fonction::montant);
    }
    if (m == nullptr) m = FilsGauche(y, fonction::quantifieur);
    if (m == nullptr) m = FilsGauche(y, fonction::determinant);
    if (m == nullptr) return;
    // The figures and the letters, each with its unit; the first node the
    // message names.
    SArbre *chiffres, *uniteChiffres, *lettres, *uniteLettres, *premierNomme, *secondNomme;
    if (EnLettres(n) && EnChiffres(m)) {
        chiffres = m, uniteChiffres = y, lettres = n, uniteLettres = x;
        premierNomme = x, secondNomme = y;
    } else if (EnChiffres(n) && EnLettres(m)) {
        chiffres = n, uniteChiffres = x, lettres = m, uniteLettres = y;
        premierNomme = y, secondNomme = x;
    } else {
        return;
    }
    if (!CommenceParChiffre(chiffres)) return;
    // The units: the same lexeme, an abbreviation of the other, or a
    // prefixed multiple (rank r).
    const Mot* uc = uniteChiffres->DonneNoyau();
    const Mot* ul = uniteLettres->DonneNoyau();
    uint8_t rang = 0;
    if (!uc->EstMemeLexieQue(ul, 0) && !uc->AdmetAbreviation(ul) && !ul->AdmetAbreviation(uc) &&
        !uc->EstMultipleDe(ul, &rang))
        return;
    std::string l = DonneTexteValeurNombre(lettres);
    const std::string f = chiffres->DonneNoyau()->DonneTexteEntier();
    const std::string fd = chiffres->DonneNoyau()->DonneTexteDecimales();
    if (l.empty() || f.empty()) return;
    std::string ld = c != nullptr ? DonneTexteValeurNombre(c) : std::string();
    if (sorte == Sorte::Montant && rang == 0) {
        if (ld.size() > 2) return;
        if (ld.size() < 2) ld = std::string(2 - ld.size(), '0') + ld;
    }
    if (c == nullptr && rang > 0) {
        // The figures name the value with the prefixed unit: only the
        // prefix may be wrong.
        const std::size_t zeros = l.size() > f.size() ? l.size() - f.size() : 0;
        if (l.compare(0, f.size(), f) == 0 && zeros > 0 && zeros % 3 == 0 &&
            l.find_first_not_of('0', f.size()) == std::string::npos) {
            const auto k = static_cast<uint8_t>(zeros / 3);
            if (k == uc->DonnePrefixeUnite()) return;
            if (Mot* unite = uc->DonneUniteAvecPrefixe(k)) {
                uniteChiffres->MetsNoyau(unite);
                typContexte contexte;
                ComposeValeurEquivalente(contexte, premierNomme->DonneNoeudDesFils(), secondNomme->DonneNoeudDesFils());
                SignaleAvecValeurs(uniteChiffres, kValeurEquivalente, contexte);
                return;
            }
        }
        SepareDecimales(l, ld, 3u * rang);
    }
    const bool decimalesEgales = SansZerosFinaux(ld) == SansZerosFinaux(fd);
    if (l == f && decimalesEgales) return;
    Mot* nouveau = DupliqueEnPlace(chiffres);
    if (nouveau == nullptr || !nouveau->FixeValeurChiffres(l, decimalesEgales ? fd : ld)) return;
    typContexte contexte;
    if (rang == 0) {
        ComposeValeurEnChiffresDe(contexte, premierNomme->DonneNoeudDesFils(), secondNomme->DonneNoeudDesFils(),
                                  chiffres->DonneNoeudDesFils());
        SignaleAvecValeurs(nouveau, kValeurEnChiffresDe, contexte);
    } else {
        ComposeValeurEquivalente(contexte, premierNomme->DonneNoeudDesFils(), secondNomme->DonneNoeudDesFils());
        SignaleAvecValeurs(nouveau, kValeurEquivalente, contexte);
    }
}

}  // namespace

SArbre* ExtraitCentsDeMontant(SArbre*& noeud)
{
    Coordonnant* coordination = CommeCoordination(noeud);
    if (coordination == nullptr || !noeud->EstCoordinationDeSorte4() || !ArbreTailleEgale2(noeud)) return nullptr;
    SArbre* dernier = coordination->DonneDernierCoordonne();
    const char* forme = AvecNoyau(dernier) ? dernier->DonneNoyau()->DonneForme() : nullptr;
    if (forme == nullptr) return nullptr;
    const bool cents =
        (std::strncmp(forme, "cent", 4) == 0 && std::strlen(forme) > 3) || std::strcmp(forme, "\xA2") == 0;
    if (!cents) return nullptr;
    SArbre* montant = Fils(dernier, fonction::montant);
    noeud = coordination->DonnePremierCoordonne();
    return montant;
}

void VerifieValeurNombreEntreParentheses(SArbre* lettres, SArbre* chiffres)
{
    if (!AvecNoyaux(lettres, chiffres) || !CommenceParChiffre(chiffres)) return;
    const std::string valeur = DonneTexteValeurNombre(lettres);
    const std::string texte = chiffres->DonneNoyau()->DonneTexteEntier();
    if (valeur.empty() || texte.empty() || valeur == texte) return;
    Mot* nouveau = DupliqueEnPlace(chiffres);
    if (nouveau == nullptr || !nouveau->FixeValeurChiffres(valeur, {})) return;
    typContexte c;
    ComposeValeurEnChiffres(c, lettres->DonneNoeudDesFils(), chiffres->DonneNoeudDesFils(),
                            chiffres->DonneNoeudDesFils());
    SignaleAvecValeurs(nouveau, kValeurEnChiffres, c);
}

void VerifiePointFinalParenthese(const typCadreNoeud* cadre, SArbre* g, SArbre* d, uint8_t /*octet*/)
{
    if (!AvecNoyaux(g, d) || d->DonneCategorie() != kCategorieParenthese) return;
    SArbre* ouvrante = FilsGauche(d, kOuvrante);
    SArbre* fermante = FilsDroit(d, kFermante);
    if (ouvrante == nullptr || fermante == nullptr) return;
    if (SArbre::Precede(d, g)) {
        VerifiePointFinal(g, d);
        return;
    }
    // Letters before the figures: the lettered number is the highest of the
    // numbers in letters that hold the governor.
    if (NoyauEstNumeralEnLettres(g) && NoyauEstNombreEnChiffres(d) && ouvrante->EstImmediatementAvant(d) &&
        d->EstImmediatementAvant(fermante)) {
        const typCadreNoeud* r = cadre != nullptr ? cadre->monPrecedent : nullptr;
        while (r != nullptr && r->monPrecedent != nullptr && r->monPrecedent->monNoeud != nullptr &&
               SArbre::Precede(r->monPrecedent->monNoeud, r->monNoeud) &&
               NoyauEstNumeralEnLettres(r->monPrecedent->monNoeud))
            r = r->monPrecedent;
        if (r != nullptr && r->maFonction != 1) VerifieValeurNombreEntreParentheses(r->monNoeud, d);
    }
    // Figures before the letters.
    if (NoyauEstNumeralEnLettres(d) && NoyauEstNombreEnChiffres(g) && !d->EstCoordination() &&
        !d->UnFilsSatisfaitDansSousArbre(&NoyauNiParentheseNiNombreNiConjonction157))
        VerifieValeurNombreEntreParentheses(d, g);
    if (cadre != nullptr) VerifieMontantOuMesure(cadre, d, ouvrante, fermante);
}
