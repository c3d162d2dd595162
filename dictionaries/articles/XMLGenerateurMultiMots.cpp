/*
 * Writes the XML article that answers a query of several words, and holds the helpers that rank
 * results and take link identifiers apart. GenereArticle goes down the model from result to lists
 * to elements, and each level appends to the shared monTexte. EcrisElementMultiMots writes one
 * element and hands a text with spans to EcrisChaineSurlignee. Results are written in the order
 * mesResultats holds them: CompareResultatsMultiMots defines an order but is not applied here. It
 * rests on DonneRangRessemblance, where the lower number comes first.
 */
#include "dictionaries/articles/XMLGenerateurMultiMots.h"

#include <string>

#include "base/constants/VocabulaireArticles.h"

using multimots::Element;
using multimots::EnsembleElements;
using multimots::ListeMultiMots;
using multimots::ResultatMultiMots;

namespace {

// The category a kind shows: fixed words for locutions, faulty locutions
// and cooccurrences, the element's labels otherwise.
const UniChaine& CategorieAffichee(const Element& e, bool longue)
{
    using namespace XMLVocMultiMots;
    // For 3, 4 and 8 the flag longue has no effect, so the long and the short label show the same
    // word. The default returns a reference into the element, which must outlive its use.
    switch (e.monType) {
        case 3: return kCombiLocution;
        case 4: return kCombiAProscrire;
        case 8: return kCombiCooccurrence;
        default: return longue ? e.maCategorieLongue : e.maCategorieCourte;
    }
}

}  // namespace

XMLGenerateurMultiMots::XMLGenerateurMultiMots(const UniChaine& requete) : XMLGenerateurOuvrage(requete) {}

// The members are listed by hand here and in operator=. A new field must be added to both, or
// copies will silently lose it.
XMLGenerateurMultiMots::XMLGenerateurMultiMots(const XMLGenerateurMultiMots& autre)
    : XMLGenerateurOuvrage(autre),
      mesResultats(autre.mesResultats),
      monEstVedetteVoisine(autre.monEstVedetteVoisine),
      monEstRechercheEclair(autre.monEstRechercheEclair)
{}

XMLGenerateurMultiMots& XMLGenerateurMultiMots::operator=(const XMLGenerateurMultiMots& autre)
{
    if (this == &autre) return *this;
    XMLGenerateurOuvrage::operator=(autre);
    mesResultats = autre.mesResultats;
    monEstVedetteVoisine = autre.monEstVedetteVoisine;
    monEstRechercheEclair = autre.monEstRechercheEclair;
    return *this;
}

XMLGenerateurMultiMots::~XMLGenerateurMultiMots() = default;

void XMLGenerateurMultiMots::FermeEntete()
{
    // The mark has to come before the base class closes the header, or it would fall outside it.
    if (monEstRechercheEclair) monTexte += XMLVocMultiMots::kRechercheEclair;
    XMLGenerateurOuvrage::FermeEntete();
}

UniChaine XMLGenerateurMultiMots::GenereArticle()
{
    using namespace XMLVocMultiMots;
    monTexte.Vide();
    DebuteDocument();
    // The query is plain text: the header writes its headword as marked-up
    // text, so it gets the query already escaped (a «<» typed or pasted
    // would otherwise open an element).
    const UniChaine requete = maVedette;
    maVedette = Echappe(requete, true);
    DebuteOuvrage(kTypeArticle, mesResultats.empty() ? 0 : 1);
    // The plain query is put back because maVedette is a lasting member: left escaped, it would be
    // escaped once more at the next GenereArticle. This is also why requete is a copy and not a
    // reference to maVedette.
    maVedette = requete;
    if (!mesResultats.empty()) {
        monTexte += kMultiMots.ouvrante;
        for (const ResultatMultiMots& r : mesResultats) EcrisResultat(r);
        monTexte += kMultiMots.fermante;
    }
    UniChaine piece;
    if (!monEstRechercheEclair && EncyclopediePermise()) {
        OuvreListeRemarques();
        EcrisBlocAutresRessources(requete);
        FermeListeRemarques();
    }
    // The add-word block: its identifier holds the query, its text the
    // query escaped twice (the style sheet shows it once unescaped).
    const UniChaine id = XMLVocMultiMots::kPrefixesId[0] + AttributLien(requete, false);
    monTexte += piece.Format(kOuvreAjoutMot, &id);
    EcrisTexte(Echappe(requete, true), monTexte, nullptr, false, true, true);
    monTexte += kFermeAjoutMot;
    TermineOuvrage();
    TermineDocument();
    return monTexte;
}

void XMLGenerateurMultiMots::EcrisResultat(const ResultatMultiMots& r)
{
    using namespace XMLVocMultiMots;
    UniChaine piece;
    monTexte += piece.Format(kOuvreResultat, static_cast<int>(r.maCardinalite));
    EcrisElements(r.mesElements);
    for (const ListeMultiMots& l : r.mesListes) EcrisListe(l);
    monTexte += kFermeResultat;
}

void XMLGenerateurMultiMots::EcrisListe(const ListeMultiMots& l)
{
    using namespace XMLVocMultiMots;
    UniChaine piece;
    const UniChaine& type = DonneTypeListe(l.monType);
    // Subtype 0 means no relation: the list is labelled from its type. Otherwise the relation
    // fills two places in the format, hence the repeated argument. EcrisElementMultiMots follows
    // the same rule for elements.
    if (l.monSousType == 0) {
        const UniChaine& etiquette = DonneEtiquetteListe(l.monType);
        monTexte += piece.Format(kOuvreListe, &type, &etiquette);
    } else {
        const UniChaine& relation = DonneSousTypeRelation(l.monSousType);
        monTexte += piece.Format(kOuvreListeSousType, &type, &relation, &relation);
    }
    EcrisElements(l.mesElements);
    monTexte += kFermeListe;
}

void XMLGenerateurMultiMots::EcrisElements(const EnsembleElements& elements)
{
    using namespace XMLVocMultiMots;
    monTexte += kListeElements.ouvrante;
    for (const Element& e : elements) EcrisElementMultiMots(e);
    monTexte += kListeElements.fermante;
}

void XMLGenerateurMultiMots::EcrisElementMultiMots(const Element& e)
{
    using namespace XMLVocMultiMots;
    UniChaine piece;
    const UniChaine id = AttributLien(e.monId, true);
    const UniChaine& type = DonneTypeElement(e.monType);
    if (e.monSousType == 0) {
        monTexte += piece.Format(kOuvreElement, &type, &id);
    } else {
        const UniChaine& relation = DonneSousTypeRelation(e.monSousType);
        monTexte += piece.Format(kOuvreElementSousType, &type, &relation, &relation, &id);
    }
    monTexte += kChaine.ouvrante;
    if (e.mesSurlignements.empty())
        monTexte += Echappe(e.maChaine, false);
    else
        EcrisChaineSurlignee(e);
    monTexte += kChaine.fermante;
    const UniChaine& longue = CategorieAffichee(e, true);
    if (!longue.EstVide()) {
        monTexte += kCateg.ouvrante;
        monTexte += longue;
        monTexte += kCateg.fermante;
    }
    const UniChaine& courte = CategorieAffichee(e, false);
    if (!courte.EstVide()) {
        monTexte += kCategCourte.ouvrante;
        monTexte += courte;
        monTexte += kCategCourte.fermante;
    }
    // The source element is opened only if author, work or address is present, so that it is never
    // empty; each part is then tested again on its own.
    if (!e.monAuteur.EstVide() || !e.monOeuvre.EstVide() || !e.monUrl.EstVide()) {
        monTexte += kSourceCitation.ouvrante;
        if (!e.monAuteur.EstVide()) {
            monTexte += kAuteur.ouvrante;
            monTexte += Echappe(e.monAuteur, false);
            monTexte += kAuteur.fermante;
        }
        if (!e.monOeuvre.EstVide()) {
            monTexte += kOeuvre.ouvrante;
            monTexte += Echappe(e.monOeuvre, false);
            monTexte += kOeuvre.fermante;
        }
        if (!e.monUrl.EstVide()) {
            const UniChaine url = AttributLien(e.monUrl, true);
            monTexte += piece.Format(kUrl, &url);
        }
        monTexte += kSourceCitation.fermante;
    }
    monTexte += kFermeElement;
}

void XMLGenerateurMultiMots::EcrisChaineSurlignee(const Element& e)
{
    const std::u16string_view v = e.maChaine.Vue();
    const int n = static_cast<int>(v.size());
    // The markup of the text: a span must neither begin nor end inside a tag
    // or an entity, nor hold one.
    std::u16string balise(v.size(), u'\0');
    // Marks each unit that belongs to a tag or an entity. In "a<b>c" units 1 to 3 are marked and i
    // is left on the ">", so the loop's own ++i goes on to "c". A "<" without ">" marks the rest
    // of the text and ends the scan.
    for (int i = 0; i < n; ++i) {
        if (v[i] == u'<') {
            int j = i;
            while (j < n && v[j] != u'>') balise[j++] = 1;
            if (j < n) balise[j] = 1;
            i = j;
        } else if (v[i] == u'&') {
            // A length of 0 means that no entity starts here and nothing is marked; libre still
            // refuses a span holding that "&", because it looks for the character itself. For
            // "&amp;" at 0, l is 5 and i moves to 4, then to 5 by the loop.
            const int l = static_cast<int>(LongueurEntiteXML(v, static_cast<std::size_t>(i)));
            for (int k = 0; k < l; ++k) balise[i + k] = 1;
            if (l > 0) i += l - 1;
        }
    }
    auto libre = [&](int debut, int fin) {
        for (int k = debut; k < fin; ++k)
            if (balise[k] != 0 || v[k] == u'&') return false;
        return true;
    };
    // Everything before ecrit is already written, and it only moves forward. In "le grand chat",
    // the span (3, 5) writes "le ", then "grand", and sets ecrit to 8; a span (6, 7) starts before
    // 8 and is dropped, and " chat" is written at the end.
    int ecrit = 0;
    for (const auto& [portee, drapeau] : e.mesSurlignements) {
        const int debut = portee.first;
        const int longueur = portee.second;
        // The order of the tests matters: the bounds are checked before libre reads balise and v.
        // Since ecrit is at least 0, the first test also drops negative starts, and comparing with
        // n - debut avoids an overflow of debut + longueur.
        if (debut < ecrit || longueur <= 0 || longueur > n - debut || !libre(debut, debut + longueur)) continue;
        monTexte += Echappe(e.maChaine.SousChaine(ecrit, debut - ecrit), false);
        if (drapeau == 1) {
            // The mask keeps the length of the span in UTF-16 units, so "grand" becomes five
            // stars.
            for (int k = 0; k < longueur; ++k) monTexte.AjouteFin(UniChar{u'*'});
        } else {
            OuvreSurlignage();
            monTexte += Echappe(e.maChaine.SousChaine(debut, longueur), false);
            FermeSurlignage();
        }
        ecrit = debut + longueur;
    }
    // Writes what follows the last accepted span, or the whole text when every span was dropped.
    monTexte += Echappe(e.maChaine.SousChaine(ecrit), false);
}

std::uint32_t DonneNombreResultatsMultiMots(const XMLGenerateurMultiMots& generateur)
{
    std::uint32_t n = 0;
    for (const ResultatMultiMots& r : generateur.mesResultats) n += r.maCardinalite;
    return n;
}

void AnalyseIdMultiMots(const UniChaine& id, std::uint8_t& genre, std::vector<UniChaine>& pieces)
{
    using namespace XMLVocMultiMots;
    genre = 0;
    // The kind is the position in kPrefixesId plus one, so reordering that table changes the
    // meaning of the kinds. Its first entry is also the one GenereArticle puts before the query in
    // the add-word block.
    for (int i = 0; i < kNbPrefixesId; ++i)
        if (id.CommencePar(kPrefixesId[i])) {
            genre = static_cast<std::uint8_t>(i + 1);
            break;
        }
    // "definition_chat_2" gives kind 8 and the pieces "chat" and "2". The first piece is dropped
    // even when no prefix matched: "x_y" gives kind 0 and the piece "y".
    pieces = id.Jetonise(UniChar{u'_'}, false);
    // Without any "_" the identifier is its prefix word alone.
    if (!pieces.empty()) pieces.erase(pieces.begin());
}

namespace {

bool MotEntier(const UniChaine& texte, const UniChaine& mot, int options, int debut = 0, int* position = nullptr)
{
    return texte.ContientMotEntier(mot, position, debut, options);
}

}  // namespace

int DonneRangRessemblance(const UniChaine& requete, const UniChaine& texte)
{
    constexpr int kCasse = UniChaine::kOptionCasse;
    constexpr int kAccents = UniChaine::kOptionCasse | UniChaine::kOptionAccents;
    // The tests run from strict to loose, so the first that succeeds gives the lowest rank. For
    // the query "chat noir", the text "chat noir" gets 1, "Chat noir" 2 and "un chat noir" 4.
    if (texte == requete) return 1;
    if (texte.Egal(requete, kCasse)) return 2;
    if (texte.Egal(requete, kAccents)) return 3;
    if (MotEntier(texte, requete, 0)) return 4;
    if (MotEntier(texte, requete, kCasse)) return 5;
    if (MotEntier(texte, requete, kAccents)) return 6;
    const std::vector<UniChaine> mots = requete.Jetonise(UniChar{u' '}, false);
    bool dansLOrdre = true;
    int position = 0;
    // Each word is searched from the position reported for the one before, which enforces the
    // order: "chat très noir" gets 7 for "chat noir". The options are 0 again, so case and accents
    // count here, unlike in ranks 5 and 6.
    for (const UniChaine& m : mots) {
        int trouve = 0;
        if (!MotEntier(texte, m, 0, position, &trouve)) {
            dansLOrdre = false;
            break;
        }
        position = trouve;
    }
    if (dansLOrdre) return 7;
    int presents = 0;
    for (const UniChaine& m : mots)
        if (MotEntier(texte, m, 0)) ++presents;
    // No word found needs its own value: 7 + 0 would equal the rank of a text holding all the
    // words in order.
    return presents == 0 ? 100 : 7 + presents;
}

bool CompareResultatsMultiMots(const UniChaine& requete, const ResultatMultiMots& a, const ResultatMultiMots& b)
{
    // The number of query words outweighs closeness: a result with cardinality 3 comes before one
    // with 2 even if the latter's text equals the query.
    if (a.maCardinalite != b.maCardinalite) return a.maCardinalite > b.maCardinalite;
    auto ia = a.mesElements.begin();
    auto ib = b.mesElements.begin();
    // The first pair of elements that differs decides. For the query "chat noir" and equal
    // cardinalities, a first element "chat noir" (rank 1) goes before "un chat noir" (rank 4),
    // whatever their priorities.
    for (; ia != a.mesElements.end() && ib != b.mesElements.end(); ++ia, ++ib) {
        const int ra = DonneRangRessemblance(requete, ia->maChaine);
        const int rb = DonneRangRessemblance(requete, ib->maChaine);
        if (ra != rb) return ra < rb;
        if (ia->maPriorite != ib->maPriorite) return ia->maPriorite > ib->maPriorite;
        // Equivalent elements pass the decision on to the next pair; returning here for them would
        // hide a difference further on. When either result runs out of elements, neither comes
        // first.
        if (!multimots::ElementsEquivalents(*ia, *ib)) return multimots::PrecedeElement(*ia, *ib);
    }
    return false;
}
