/*
 * Writes the article of a list of citations, with occurrences highlighted and sources given, and
 * separately picks one short excerpt with its attribution. Both article methods go through
 * GenereArticle, which rebuilds monTexte and has EcrisCitation append each citation.
 * DonneExtraitAvecAuteur leaves monTexte alone and returns its own text. Occurrences are byte
 * offsets into Mac Roman text, so cutting is done on the raw bytes and each piece is decoded
 * afterwards.
 */
#include "dictionaries/articles/XMLGenerateurCitations.h"

#include <algorithm>

#include "base/bytes/SeparateursMots.h"
#include "base/constants/VocabulaireArticles.h"

namespace {

UniChaine A(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

UniChaine MacRoman(const std::string& octets, std::size_t debut, std::size_t fin)
{
    // An empty range is normal here, for instance between two adjoining occurrences or after one
    // that ends the text.
    if (fin <= debut) return UniChaine();
    return UniChaine(octets.substr(debut, fin - debut), UniChaine::kCodageMacRoman);
}

// The occurrences that lie within the text, in order of their start.
std::vector<FicheCitation::Occurrence> OccurrencesValides(const FicheCitation& c, bool triees)
{
    std::vector<FicheCitation::Occurrence> r;
    const int taille = static_cast<int>(c.texte.size());
    // The end is exclusive and may equal the size. In a text of 20 bytes, 15 to 20 is kept and 15
    // to 21 is dropped whole, not shortened.
    for (const FicheCitation::Occurrence& o : c.mesOccurrences)
        if (o.debut >= 0 && o.debut <= taille && o.fin >= o.debut && o.fin <= taille) r.push_back(o);
    if (triees)
        std::stable_sort(
            r.begin(), r.end(),
            [](const FicheCitation::Occurrence& a, const FicheCitation::Occurrence& b) { return a.debut < b.debut; });
    return r;
}

}  // namespace

XMLGenerateurCitations::~XMLGenerateurCitations() = default;

void XMLGenerateurCitations::EcrisCitation(const FicheCitation& c)
{
    using namespace XMLVocCitations;
    monTexte += kCitation.ouvrante;
    std::size_t avant = 0;
    for (const FicheCitation::Occurrence& o : OccurrencesValides(c, true)) {
        // Overlapping occurrences: the part already written is not repeated.
        const std::size_t debut = std::max(avant, static_cast<std::size_t>(o.debut));
        // With occurrences 3 to 10 and 7 to 12, the second is written from 10 to 12. Taking the
        // maximum with debut keeps the range from running backwards when an occurrence ends inside
        // text already written.
        const std::size_t fin = std::max(debut, static_cast<std::size_t>(o.fin));
        EcrisTexte(MacRoman(c.texte, avant, debut), monTexte, nullptr, false, true, true);
        OuvreSurlignage();
        EcrisTexte(MacRoman(c.texte, debut, fin), monTexte, nullptr, false, true, true);
        FermeSurlignage();
        avant = fin;
    }
    // The rest after the last occurrence, or the whole text when no occurrence is valid.
    EcrisTexte(MacRoman(c.texte, avant, c.texte.size()), monTexte, nullptr, false, true, true);
    UniChaine piece;
    if (c.litteraire) {
        monTexte += piece.Format(kOuvreSource, &kSourceLitt, &c.url);
        monTexte += kTitre.ouvrante;
        EcrisTexte(c.titre, monTexte, nullptr, false, false, true);
        monTexte += kTitre.fermante;
        monTexte += kAuteur.ouvrante;
        EcrisTexte(c.auteur, monTexte, nullptr, false, false, true);
        monTexte += kAuteur.fermante;
    } else {
        monTexte += piece.Format(kOuvreSource, &kSourceWeb, &c.url);
    }
    EcrisTexte(c.source, monTexte, nullptr, false, false, true);
    monTexte += kFermeSource;
    monTexte += kCitation.fermante;
}

void XMLGenerateurCitations::GenereArticle(int position, const char* sorte, bool lienRecherche)
{
    using namespace XMLVocCitations;
    // The text and the highlight counter restart, so that a second article from the same generator
    // does not continue the first.
    monTexte.Vide();
    monNbSurlignages = 0;
    maPosition = position;
    DebuteDocument();
    DebuteOuvrage(A(sorte), static_cast<int>(mesCitations.size()));
    if (!mesCitations.empty()) {
        monTexte += kListeCitations.ouvrante;
        for (const FicheCitation& c : mesCitations) EcrisCitation(c);
        monTexte += kListeCitations.fermante;
    }
    // This block is written even when the list of citations is empty, so such an article still
    // offers its links.
    monTexte += kInfoCitation.ouvrante;
    UniChaine piece;
    if (lienRecherche) {
        const UniChaine requete = Echappe(maVedette.DonneChaineEchappayPourcent(UniChaine(), UniChaine()), true);
        monTexte += piece.Format(kLienGoogle, &requete);
    }
    const UniChaine sources = A("fichierRessource.html#Liste des sources.html");
    monTexte += piece.Format(kListeDesSources, &sources);
    monTexte += kInfoCitation.fermante;
    TermineOuvrage();
    TermineDocument();
}

UniChaine XMLGenerateurCitations::GenereArticleCitations()
{
    GenereArticle(2, "citation", false);
    return monTexte;
}

UniChaine XMLGenerateurCitations::GenereArticleExemples()
{
    GenereArticle(1, "exemplecooc", true);
    return monTexte;
}

UniChaine XMLGenerateurCitations::DonneExtraitAvecAuteur(int limite, bool& trouve) const
{
    trouve = false;
    // The least number of bytes wanted before the occurrence: a limit of 120 asks for 20.
    const int t = limite / 6;
    // The first pass takes only citations with an author; the second accepts the others, so an
    // anonymous citation serves only when no authored one gives an excerpt. List order decides
    // within a pass.
    for (int passe = 0; passe < 2; ++passe) {
        for (const FicheCitation& c : mesCitations) {
            // The first occurrence in list order (those outside the text
            // dropped).
            const std::vector<FicheCitation::Occurrence> occurrences = OccurrencesValides(c, false);
            if (occurrences.empty() || (passe == 0 && c.auteur.EstVide())) continue;
            const std::string& texte = c.texte;
            const int debut = occurrences.front().debut;
            int pos = debut;
            auto separateur = [&](int i) { return EstSeparateurMotMacRoman(texte[static_cast<std::size_t>(i)]); };
            // One step back: over the separators, then over the word, to the
            // separator before it (never below 0).
            auto recule = [&] {
                while (pos > 0 && separateur(pos - 1)) --pos;
                while (pos > 0 && !separateur(pos - 1)) --pos;
            };
            UniChaine extrait;
            if (pos == 0) {
                extrait = UniChaine(texte, UniChaine::kCodageMacRoman);
            } else {
                // Three words of context come first, then more words until the distance reaches t
                // or the text begins. In "le chat noir dort" with the occurrence at byte 13, the
                // steps reach 8, 3 and 0. Each step lowers pos while it is above 0, so the loop
                // ends.
                for (int i = 0; i < 3; ++i) recule();
                while (pos > 0 && debut - pos < t) recule();
                extrait = MacRoman(texte, static_cast<std::size_t>(pos), texte.size());
                // The ellipsis marks text left out in front; it is not added when the steps back
                // reached the start.
                if (pos > 0) extrait = A("\u2026") + extrait;
            }
            if (extrait.EstVide()) continue;
            // Truncation comes before the attribution is appended, so the author or source is not
            // counted against the limit and cannot be cut by it.
            TronqueTexteBalise(extrait, limite);
            extrait += A("<au>");
            extrait += c.litteraire ? c.auteur : c.source;
            extrait += A("</au>");
            trouve = true;
            return extrait;
        }
    }
    // Reached when no citation has an occurrence within its text; trouve is still false, which
    // lets the caller tell this from a result.
    return UniChaine();
}
