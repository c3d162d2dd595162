#pragma once
// The base of the dictionary article generators: the article text under
// construction and what every article shares, the document frame (XML
// declaration, style sheet, root element), the header with the headword link
// and the homographs, the notes zone and the writer of running text, which
// escapes the text and highlights the chosen words.
//
// An entry point of a subclass empties the text, sets the position and
// writes a whole document: EcrisProlog, EcrisDebutOuvrage, EcrisEntete,
// FermeEntete, the body, EcrisFinOuvrage, TermineDocument.

#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/RefEntree.h"

class XMLGenerateurOuvrage {
public:
    // Position codes: 1 "secondaire", 2 "principal", 3 "precisions",
    // 4 "palette", 5 "conjugueur"; any other code writes no root element.
    static constexpr int kPositionParDefaut = 2;

    XMLGenerateurOuvrage() = default;
    explicit XMLGenerateurOuvrage(const UniChaine& vedette);
    virtual ~XMLGenerateurOuvrage();
    XMLGenerateurOuvrage(const XMLGenerateurOuvrage&) = default;
    XMLGenerateurOuvrage& operator=(const XMLGenerateurOuvrage&) = default;

    // The highlighted words become the text alone, or none when it is empty.
    void DefinisMotSurligne(const UniChaine& mot);

    // The XML declaration, the style sheet and the root element's opening
    // with the platform, the system version and the position's name.
    void EcrisProlog();
    void EcrisDebutOuvrage();  // "<ouvrage>"
    // The header's opening with the article kind, the count and the category
    // texts, the headword with its link, then the homographs.
    void EcrisEntete(const UniChaine& type, int nb);
    virtual void FermeEntete();  // "</entete>\n"
    // The end part of the header: the homographs block (empty without any).
    virtual UniChaine DonneSuiteEntete() const;
    // One running text appended to `sortie`: escaped (Echappe), and, with
    // `surligne`, each whole-word occurrence of a highlighted word wrapped in
    // the highlight markup, the article's first highlight announced.
    void EcrisTexte(const UniChaine& texte, UniChaine& sortie, bool echappeTout = false, bool surligne = true);
    void EcrisFinOuvrage();  // "</ouvrage>\n"
    // The notes zone when there are notes, then the root element's closing
    // (only when the prolog opened it).
    virtual void TermineDocument();

    // "&" becomes "&amp;", the control character 7 is dropped, then "<" and
    // ">" are escaped when `echappeTout` or when one character is left.
    static UniChaine Echappe(const UniChaine& texte, bool echappeTout);

    const UniChaine& DonneTexte() const { return monTexte; }
    int DonnePosition() const { return maPosition; }
    void MetsPosition(int position) { maPosition = position; }
    const UniChaine& DonneVedette() const { return maVedette; }
    void MetsVedette(const UniChaine& vedette) { maVedette = vedette; }
    const UniChaine& DonneCategorie() const { return maCategorie; }
    void MetsCategorie(const UniChaine& categorie) { maCategorie = categorie; }
    void MetsCategorieAbregee(const UniChaine& categorie) { maCategorieAbregee = categorie; }
    const std::vector<UniChaine>& DonneMotsSurlignes() const { return mesMotsSurlignes; }
    const RefEntree& DonneRefVedette() const { return maRefVedette; }
    void MetsRefVedette(const RefEntree& ref) { maRefVedette = ref; }
    void AjouteHomographe(const RefEntree& homographe) { mesHomographes.push_back(homographe); }
    void MetsNotes(const UniChaine& notes, int nbNotes);

protected:
    // The homographs block appended to `sortie`, nothing without homographs.
    void EcrisHomographes(UniChaine& sortie) const;

    UniChaine monTexte;
    int maPosition = kPositionParDefaut;
    UniChaine maVedette;
    UniChaine maCategorie;
    UniChaine maCategorieAbregee;
    // Highlights written in this article; the first one is announced.
    int monNbSurlignages = 0;
    // The words that running text highlights, tried in order.
    std::vector<UniChaine> mesMotsSurlignes;
    std::vector<RefEntree> mesHomographes;
    UniChaine mesNotes;
    int monNbNotes = 0;
    RefEntree maRefVedette;
};
