/*
 * Holds French words, markers and labels as constants built at start-up, and uses them to answer
 * small questions: which text goes with a code or a position, and how a text must be trimmed,
 * completed or recognised. The look-ups return references to these constants and fall back on an
 * empty one for a code outside their table. The functions that change a text read it through a
 * view, build a separate UTF-16 text and assign a new UniChaine when something has to change.
 * Calls share nothing but the constants, so their order does not matter once start-up is over.
 */
#include "base/constants/MotsDicos.h"

#include <string>
#include <string_view>

#include "base/constants/ConstantesGlobales.h"
#include "base/text/UniCaractere.h"

namespace {

UniChaine U(const char* utf8)
{
    return ConstanteUTF8(utf8);
}

UniChaine Depuis(const std::u16string& texte)
{
    return UniChaine(texte.data(), static_cast<int>(texte.size()));
}

bool TerminePar(std::u16string_view texte, std::u16string_view fin)
{
    return texte.size() >= fin.size() && texte.substr(texte.size() - fin.size()) == fin;
}

// Whether the text begins with the prefix, without regard to case.
bool CommenceSansCasse(std::u16string_view texte, std::u16string_view prefixe)
{
    if (texte.size() < prefixe.size()) return false;
    for (std::size_t i = 0; i < prefixe.size(); ++i)
        if (UniCaractere::Minuscule(texte[i]) != UniCaractere::Minuscule(prefixe[i])) return false;
    return true;
}

}  // namespace

// Both rows must keep the same order of persons, since the "que" form sits ten places on: index 3
// is "il" and index 13 "qu’il". An entry added to one row alone would shift the pairs that follow.
const UniChaine kPronomsConjugaison[2 * kNbPronomsParRangee] = {
    U("je"),      U("j’"),    U("tu"),     U("il"),     U("elle"),   U("on"),       U("ns"),
    U("vs"),      U("ils"),   U("elles"),  U("que je"), U("que j’"), U("que tu"),   U("qu’il"),
    U("qu’elle"), U("qu’on"), U("que ns"), U("que vs"), U("qu’ils"), U("qu’elles"),
};
const UniChaine kPronomVide;
const UniChaine kParticuleDe = U("de");
const UniChaine kParticuleDElidee = U("d’");
const UniChaine kPronomInitialEntreeConjugaison;

const UniChaine kPremierePersonne = U("première personne");
const UniChaine kDeuxiemePersonne = U("deuxième personne");
const UniChaine kTroisiemePersonne = U("troisième personne");
const UniChaine kContractionALa = U("à la ");
const UniChaine kContractionALElidee = U("à l’");
const UniChaine kContractionAu = U("au ");
const UniChaine kArticleUn = U("un ");
const UniChaine kArticleUne = U("une ");

namespace {
const UniChaine kHerite = U("hérité");
const UniChaine kEmprunte = U("emprunté");
const UniChaine kCree = U("créé");
}  // namespace

const UniChaine kMarqueIncertitude = U("?");
const UniChaine kMarqueEtoile = U("*");
// Positions count here: NormaliseFinTexte reads index 6 as "…" and index 7 as "...".
const UniChaine kFinsTexte[kNbFinsTexte] = {U("?"), U("."), U(" "), U("!"), U(";"), U(":"), U("…"), U("...")};

const UniChaine kDebutRechercheExacte = U("{");
const UniChaine kFinRechercheExacte = U("}");
const UniChaine kAbregeSaint = U("St");
const UniChaine kSaint = U("Saint");

const UniChaine kJokerDouble = U("**");
const UniChaine kJoker = U("*");

namespace {
const UniChaine kNomsZones[] = {
    U("Rien"),
    U("Definition"),
    U("MarqueDefinition"),
    U("DefDuneLocution"),
    U("MarqueLocution"),
    U("Locution"),
    U("Synonyme"),
    U("Hyperonyme"),
    U("Hyponyme"),
    U("Antonyme"),
    U("LocutionFautive"),
    U("DefDuneLocutionFautive"),
    U("ExempleDefinition"),
    U("ExempleLocution"),
};
}  // namespace

const UniChaine& DonnePronomConjugaison(int position)
{
    if (position < 0 || position >= 2 * kNbPronomsParRangee) return kPronomVide;
    return kPronomsConjugaison[position];
}

const UniChaine& DonneContractionEtiquette(const UniChaine& etiquette)
{
    // Tested before the first letter, because "première personne" begins with a consonant and
    // would otherwise get "au ".
    for (const UniChaine* personne : {&kPremierePersonne, &kDeuxiemePersonne, &kTroisiemePersonne})
        if (etiquette.CommencePar(*personne)) return kContractionALa;
    // Must precede the switch, which reads character 0.
    if (etiquette.EstVide()) return kContractionAu;
    // Folding accent and case lets one short list of letters serve: "Étymon" is judged by "e" and
    // gets "à l’".
    switch (UniCaractere::Minuscule(UniCaractere::SansAccent(etiquette.Vue()[0]))) {
        case u'a':
        case u'e':
        case u'i':
        case u'o':
        case u'u':
        case u'y': return kContractionALElidee;
        default: return kContractionAu;
    }
}

const UniChaine& DonneSorteOrigine(int code)
{
    switch (code) {
        case 1: return kHerite;
        case 2: return kEmprunte;
        case 4: return kCree;
        default: return kUniChaineNulle;
    }
}

bool EnleveMarqueIncertitude(UniChaine& entree)
{
    const std::u16string_view texte = entree.Vue();
    if (!TerminePar(texte, kMarqueIncertitude.Vue())) return false;
    entree = Depuis(std::u16string(texte.substr(0, texte.size() - 1)));
    return true;
}

void EnleveEtoiles(UniChaine& texte)
{
    const std::u16string_view vue = texte.Vue();
    const std::size_t debut = vue.find_first_not_of(u'*');
    if (debut == std::u16string_view::npos) {
        if (!vue.empty()) texte = UniChaine();
        return;
    }
    // Stars inside the text stay: in "**a*b*" the first other character is at 2 and the last at 4,
    // which leaves "a*b".
    const std::size_t fin = vue.find_last_not_of(u'*');
    if (debut == 0 && fin + 1 == vue.size()) return;
    texte = Depuis(std::u16string(vue.substr(debut, fin + 1 - debut)));
}

void NormaliseFinTexte(const UniChaine& source, UniChaine& reconstruit)
{
    if (source.Vue().find(u' ') == std::u16string_view::npos) return;
    std::u16string texte(reconstruit.Vue());
    const std::u16string_view points = kFinsTexte[7].Vue();
    const std::u16string_view suspension = kFinsTexte[6].Vue();
    // Must come before the test of ".", which a text ending in "..." also passes. "abc..." is cut
    // to "abc" and becomes "abc…".
    if (TerminePar(texte, points)) {
        texte.resize(texte.size() - points.size());
        texte += suspension;
    } else if (TerminePar(texte, u":") || TerminePar(texte, u";")) {
        texte.pop_back();
        texte += suspension;
    } else if (TerminePar(texte, u".") || TerminePar(texte, u"?") || TerminePar(texte, u"!")) {
        return;
    } else if (!TerminePar(texte, suspension)) {
        // An empty rebuilt text also comes here and becomes "…" alone.
        texte += suspension;
    } else {
        return;
    }
    reconstruit = Depuis(texte);
}

UniChaine DonneTexteRecherche(const UniChaine& texte)
{
    const std::u16string_view vue = texte.Vue();
    if (vue.size() > 2 && texte.CommencePar(kDebutRechercheExacte) && texte.TerminePar(kFinRechercheExacte))
        return Depuis(std::u16string(vue.substr(1, vue.size() - 2)));
    return texte;
}

// The replaced part takes the spelling of the constant while the rest keeps its case: "saint-jean"
// gives "St-jean" and "ST-Jean" gives "Saint-Jean". When the answer is false, variante keeps its
// former value.
bool DonneVarianteSaint(const UniChaine& mot, UniChaine& variante)
{
    const std::u16string_view vue = mot.Vue();
    std::u16string autre;
    if (CommenceSansCasse(vue, kSaint.Vue())) {
        autre = std::u16string(kAbregeSaint.Vue());
        autre += vue.substr(kSaint.Vue().size());
    } else if (CommenceSansCasse(vue, kAbregeSaint.Vue())) {
        autre = std::u16string(kSaint.Vue());
        autre += vue.substr(kAbregeSaint.Vue().size());
    } else {
        return false;
    }
    variante = Depuis(autre);
    return true;
}

void ReduisJokers(UniChaine& motif)
{
    std::u16string texte(motif.Vue());
    const std::u16string_view double_ = kJokerDouble.Vue();
    bool change = false;
    // The search starts again from the beginning because a replacement can form a new pair:
    // "a***b" becomes "a**b", then "a*b". Each pass removes one character, so the loop ends.
    for (std::size_t p = texte.find(double_); p != std::u16string::npos; p = texte.find(double_)) {
        texte.replace(p, double_.size(), kJoker.Vue());
        change = true;
    }
    if (change) motif = Depuis(texte);
}

bool EstMotifJokers(const char* texte)
{
    if (texte == nullptr) return false;
    const std::string_view t(texte);
    if (t.find_first_of("*?#&") != std::string_view::npos) return true;
    // "{a}" counts as a pattern, but "{}" does not, as there is nothing between the braces.
    return t.size() > 2 && t.front() == '{' && t.back() == '}';
}

// A result of 0 means that the two sort keys compare equal; the texts themselves are not compared.
// Both keys are rebuilt at each call, a cost to remember when sorting a long list.
int ComparePourTri(const UniChaine& a, const UniChaine& b)
{
    const auto cle = [](const UniChaine& t) {
        return UniChaine(t.PreteCString(UniChaine::kCodageMacRoman), UniChaine::kCodageMacRoman).DonneChainePourTri();
    };
    return cle(a).Compare(cle(b));
}

const UniChaine& DonneNomZone(std::uint8_t code)
{
    // The code is unsigned, so the upper bound is the one test needed: 13 is the last valid code
    // and 14 gives the empty text.
    if (code >= sizeof kNomsZones / sizeof kNomsZones[0]) return kUniChaineNulle;
    return kNomsZones[code];
}
