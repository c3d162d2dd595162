/*
 * Builds an article's XML by appending to monTexte, so the order of the calls is the order of the
 * document. Running text goes through EcrisTexte, which escapes it with Echappe and then searches
 * the escaped result for the highlighted words; monNbSurlignages carries over between calls so
 * that only the first highlight is announced. maPosition decides both whether EcrisProlog opens
 * the root element and whether TermineDocument closes it, so it must not change between the two.
 */
#include "dictionaries/XMLGenerateurOuvrage.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/constants/VocabulaireArticles.h"
#include "base/text/UniCaractere.h"

namespace {

// The comparison of a highlighted word with the text: case and blanks and
// punctuation alike, accents and ligatures counted.
constexpr int kOptionsSurlignage = UniChaine::kOptionCasse | UniChaine::kOptionBlancsEtPonct;

UniChaine Depuis(const std::u16string& texte)
{
    return UniChaine(texte.data(), static_cast<int>(texte.size()));
}

// The link of an entry: the prefix, its numbers and its percent-escaped
// written form ("&" escaped too).
UniChaine LienEntree(const UniChaine& prefixe, const RefEntree& entree)
{
    static const UniChaine kAEchapper(u"&", 1);
    const UniChaine mot = entree.mot.DonneChaineEchappayPourcent(UniChaine(), kAEchapper);
    UniChaine lien;
    lien.Format(XMLVocOuvrage::kFormatLienEntree, &prefixe, entree.noMot, entree.noCateg, &mot);
    return lien;
}

}  // namespace

XMLGenerateurOuvrage::XMLGenerateurOuvrage(const UniChaine& vedette) : maVedette(vedette) {}

XMLGenerateurOuvrage::~XMLGenerateurOuvrage() = default;

void XMLGenerateurOuvrage::DefinisMotSurligne(const UniChaine& mot)
{
    mesMotsSurlignes.clear();
    if (!mot.EstVide()) mesMotsSurlignes.push_back(mot);
}

void XMLGenerateurOuvrage::MetsNotes(const UniChaine& notes, int nbNotes)
{
    mesNotes = notes;
    monNbNotes = nbNotes;
}

void XMLGenerateurOuvrage::EcrisProlog()
{
    using namespace XMLVocOuvrage;
    monTexte += kEnteteXML;
    UniChaine piece;
    monTexte += piece.Format(kFeuilleStyle, &kTexteVide);
    const UniChaine& position = DonnePositionVue(maPosition);
    // A position without a name writes no root element; TermineDocument repeats this test to stay
    // balanced.
    if (!position.EstVide()) monTexte += piece.Format(kOuvreDicos, &kPlateforme, &DonneSousPlateforme(), &position);
}

void XMLGenerateurOuvrage::EcrisDebutOuvrage()
{
    monTexte += XMLVocOuvrage::kOuvrage.ouvrante;
}

void XMLGenerateurOuvrage::EcrisEntete(const UniChaine& type, int nb)
{
    using namespace XMLVocOuvrage;
    UniChaine piece;
    // The header element is left open, so that more can be added before FermeEntete closes it.
    monTexte += piece.Format(kOuvreEntete, &type, nb, &maCategorie, &maCategorieAbregee);
    const UniChaine lien = LienEntree(kPrefixeVersVedette, maRefVedette);
    monTexte += piece.Format(kOuvreFormeCanonique, &lien);
    // With false, angle brackets in a headword pass through as markup, unless the headword is a
    // single character.
    monTexte += Echappe(maVedette, false);
    monTexte += kFermeFormeCanonique;
    EcrisHomographes(monTexte);
}

void XMLGenerateurOuvrage::EcrisHomographes(UniChaine& sortie) const
{
    using namespace XMLVocOuvrage;
    if (mesHomographes.empty()) return;
    sortie += kHomographes.ouvrante;
    UniChaine piece;
    for (const RefEntree& h : mesHomographes) {
        const UniChaine lien = LienEntree(kPrefixeHomographe, h);
        sortie += piece.Format(kHomographe, &h.categCourte, &h.categLongue, &lien, h.perso ? &kVrai : &kFaux);
    }
    sortie += kHomographes.fermante;
}

void XMLGenerateurOuvrage::FermeEntete()
{
    monTexte += XMLVocOuvrage::kFermeEntete;
}

UniChaine XMLGenerateurOuvrage::DonneSuiteEntete() const
{
    // Built in a separate string: monTexte, where EcrisEntete has already put the same block, is
    // not touched.
    UniChaine suite;
    EcrisHomographes(suite);
    return suite;
}

UniChaine XMLGenerateurOuvrage::Echappe(const UniChaine& texte, bool echappeTout)
{
    const std::u16string_view v = texte.Vue();
    // Most texts have nothing to escape: they are shared as they are.
    const bool chevrons = echappeTout || v.size() == 1;
    // This test has to cover every character the passes below would change, or a text would be
    // returned unescaped. Brackets count for a one-character text too: "<" alone is escaped, while
    // "<i>" is kept as a tag.
    if (std::none_of(v.begin(), v.end(), [chevrons](UniChar c) {
            return c == u'&' || c == 0x0007 || (chevrons && (c == u'<' || c == u'>'));
        }))
        return texte;
    std::u16string r;
    r.reserve(v.size());
    for (const UniChar c : v) {
        if (c == u'&')
            r += XMLVocOuvrage::kEntiteEsperluette.Vue();
        else if (c != 0x0007)
            r += c;
    }
    // The length is taken after the first pass, so character 7 followed by "<" leaves one
    // character and is escaped. Brackets come after "&" because the entities they become contain
    // an "&" that must not be escaped again.
    if (echappeTout || r.size() == 1) {
        std::u16string e;
        e.reserve(r.size());
        for (const UniChar c : r) {
            if (c == u'<')
                e += XMLVocOuvrage::kEntiteInferieur.Vue();
            else if (c == u'>')
                e += XMLVocOuvrage::kEntiteSuperieur.Vue();
            else
                e += c;
        }
        r.swap(e);
    }
    return Depuis(r);
}

void XMLGenerateurOuvrage::EcrisTexte(const UniChaine& texte, UniChaine& sortie, bool echappeTout, bool surligne)
{
    // Escaping comes first: the indices below refer to the escaped text, and the highlight markup
    // inserted later is not escaped itself.
    const UniChaine t = Echappe(texte, echappeTout);
    if (!surligne || t.EstVide() || mesMotsSurlignes.empty()) {
        sortie += t;
        return;
    }
    const std::u16string_view v = t.Vue();
    const int n = static_cast<int>(v.size());
    std::u16string r;
    int ecrit = 0;  // the text before it is already in r
    // Nothing inside a tag is compared, so a highlighted word that also appears in an attribute
    // does not break the markup.
    bool dansBalise = false;
    int i = 0;
    while (i < n) {
        const UniChar c = v[i];
        if (dansBalise) {
            // The '>' that closes a tag is examined like any position.
            if (c != u'>') {
                ++i;
                continue;
            }
            dansBalise = false;
        } else if (c == u'<') {
            dansBalise = true;
            ++i;
            continue;
        }
        // Whole words only: an occurrence begins the text or follows a
        // separator, and ends the text or precedes one.
        if (i > 0 && !UniCaractere::EstSeparateurDeMots(v[i - 1])) {
            ++i;
            continue;
        }
        int longueur = 0;
        // The first word of the list that fits wins, not the longest: with "pomme" listed before
        // "pomme de terre", only "pomme" is wrapped.
        for (const UniChaine& mot : mesMotsSurlignes) {
            const int l = mot.Longueur();
            if (l == 0 || !t.CommencePar(mot, kOptionsSurlignage, i)) continue;
            if (i + l < n && !UniCaractere::EstSeparateurDeMots(v[i + l])) continue;
            longueur = l;
            break;
        }
        if (longueur == 0) {
            ++i;
            continue;
        }
        r.append(v.substr(ecrit, i - ecrit));
        if (monNbSurlignages == 0) r += XMLVocOuvrage::kPremierSurlignement.Vue();
        r += XMLVocOuvrage::kOuvreSurlignay.Vue();
        // Copied from the text and not from the highlighted word, so the case and punctuation of
        // the article are kept.
        r.append(v.substr(i, longueur));
        r += XMLVocOuvrage::kFermeSurlignay.Vue();
        ++monNbSurlignages;
        // Resuming after the match keeps highlights from overlapping. For "mot" in "un mot ici",
        // the match is at 3: "un " is copied, "mot" is wrapped, ecrit becomes 6 and " ici" is
        // added after the loop.
        i += longueur;
        ecrit = i;
    }
    // A match has at least one character and moves ecrit past 0, so 0 means that nothing was found
    // and the text goes out as it is.
    if (ecrit == 0) {
        sortie += t;
        return;
    }
    r.append(v.substr(ecrit));
    sortie += Depuis(r);
}

void XMLGenerateurOuvrage::EcrisFinOuvrage()
{
    monTexte += XMLVocOuvrage::kOuvrage.fermante;
}

void XMLGenerateurOuvrage::TermineDocument()
{
    using namespace XMLVocOuvrage;
    // The count decides, not the text: notes set with a count of 0 are not written.
    if (monNbNotes > 0) {
        UniChaine piece;
        monTexte += piece.Format(kOuvreZoneNote, monNbNotes);
        EcrisTexte(mesNotes, monTexte, false, false);
        monTexte += kFermeZoneNote;
    }
    // A document whose prolog wrote no root element gets no closing either.
    if (!DonnePositionVue(maPosition).EstVide()) monTexte += kFermeDicos;
}
