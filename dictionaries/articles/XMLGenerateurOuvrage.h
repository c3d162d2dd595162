#pragma once
// The base of the dictionary article generators: the article text under
// construction and what every article shares, the document frame (XML
// declaration, style sheet, root element), the header with the headword link
// and the homographs, the usage marks and remark blocks, the notes zone and
// the writer of running text, which escapes the text, highlights or masks the
// chosen word forms and counts words. It also reads the article links
// ("texodico:" without the scheme).
//
// An entry point of a subclass empties the text, sets the position and
// writes a whole document: DebuteDocument, DebuteOuvrage (the header), the
// body, TermineOuvrage, TermineDocument (the notes zone and the closing).

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalexAbs.h"
#include "dictionaries/articles/Marque.h"
#include "dictionaries/articles/RefEntree.h"

// A word form to highlight in running text, or to mask ("*" for each of its
// characters).
struct FormeMarquee {
    bool masquee = false;
    UniChaine forme;
};

// A word of a marked-up text: its first character and one past its last.
struct PorteeMot {
    int debut = 0;
    int fin = 0;
};

class XMLGenerateurOuvrage {
public:
    // Position codes: 1 "secondaire", 2 "principal", 3 "precisions",
    // 4 "palette", 5 "conjugueur"; any other code writes no root element
    // (and no closing).
    static constexpr int kPositionParDefaut = 2;
    static constexpr int kOptionsComparaisonParDefaut = 4;

    // Kinds of link (DonneTypeLien).
    enum eTypeLien {
        kLienAutre = 0,
        kLienHomographe = 1,
        kLienVedette = 2,
        kLienGuide = 3,
        kLienGuideNoAbs = 4,
        kLienMotClique = 5,
        kLienWikipedia = 6,
    };

    XMLGenerateurOuvrage() = default;
    explicit XMLGenerateurOuvrage(const UniChaine& vedette);
    XMLGenerateurOuvrage(const UniChaine& vedette, const UniChaine& categorie, const UniChaine& categorieAbregee);
    XMLGenerateurOuvrage(const XMLGenerateurOuvrage&) = default;
    XMLGenerateurOuvrage& operator=(const XMLGenerateurOuvrage&) = default;

    // The notes zone, then the root element's closing (only when the
    // document's start opened it).
    virtual void TermineDocument();
    // "<zonenote nb=…>", the notes through EcrisTexte (marked as
    // monSurlignageNotes says), "</zonenote>\n"; nothing without notes.
    virtual void EcrisZoneNotes();
    virtual void FermeEntete();  // "</entete>\n"
    // The mark's label through EcrisTexte (marking on).
    virtual void EcrisTexteElement(const Marque& marque);
    virtual ~XMLGenerateurOuvrage();
    // The end part of the header alone: the homographs block (empty without
    // any).
    virtual UniChaine DonneHomographes() const;

    // The XML declaration, the style sheet (dicos_elvorin.xsl, or
    // dicos_elvorin_<variant>.xsl) and the root element's opening with the
    // platform, the system version and the position's name.
    void DebuteDocument();
    // "<ouvrage>", the header (EcrisEntete), then FermeEntete.
    void DebuteOuvrage(const UniChaine& type, int nb);
    // The header's opening with the article kind, the count and the category
    // texts, the headword with its link, then the homographs.
    void EcrisEntete(const UniChaine& type, int nb);
    // The homographs block appended to `sortie`, nothing without homographs.
    void EcrisHomographes(UniChaine& sortie) const;
    void TermineOuvrage();  // "</ouvrage>\n"
    // "<nom>contenu</nom>", the content unchanged.
    void EcrisElement(const UniChaine& nom, const UniChaine& contenu);
    // One running text appended to `sortie`, escaped (Echappe with
    // `echappeTout`); with `marque`, each occurrence of a marked form (see
    // mesFormesMarquees) highlighted, the article's first highlight
    // announced, or masked. A "<" without its ">" makes the rest of the text
    // one tag, written unchanged. With a word-count target and a count asked
    // (`compteMots` or monCompteMots), the target receives the number of
    // words of `texte` (DonneMotsDuTexte).
    void EcrisTexte(const UniChaine& texte, UniChaine& sortie, int* nbMots = nullptr, bool compteMots = false,
                    bool echappeTout = false, bool marque = true);
    // One mark element by the mark's kind: domain, usage and very familiar
    // with their explanation and guide link, a plain label, or the joiner
    // "<ou/>\n". A mark of no kind writes nothing.
    void EcrisMarque(const Marque& marque);
    // "<liste type="marque">", the marks separated by one space,
    // "</liste>\n"; nothing for an empty list.
    void EcrisListeMarques(const std::vector<Marque>& marques);
    // Opens a remark block: its four titles and its complement (the
    // "important" kind when asked); the caller writes the body, then
    // FermeBlocRemarque.
    void EcrisBlocRemarque(const UniChaine& type, const UniChaine& singLong, const UniChaine& plurLong,
                           const UniChaine& singCourt, const UniChaine& plurCourt, int nb, const UniChaine& complement,
                           bool important);
    void OuvreListeRemarques();  // "<listeremarque>"
    void FermeListeRemarques();  // "</listeremarque>\n"
    void FermeBlocRemarque();    // "</blocremarque>\n"
    // The other-resources remark block, inside an open list of remarks: its
    // titles, then the encyclopedia link to `mot`.
    void EcrisBlocAutresRessources(const UniChaine& mot);
    void OuvreSurlignage();  // "<surlignay>"
    void FermeSurlignage();  // "</surlignay>"
    void OuvreSurlignage(UniChaine& sortie) const;
    void FermeSurlignage(UniChaine& sortie) const;
    // The marked forms become this form alone (to highlight), or none when
    // it is empty.
    void MetsFormeASurligner(const UniChaine& forme);
    // The marked forms become every form of the words (the query
    // interface's DonneFormes), once each (forms differing only in case
    // count once), longest first so that a longer form wins at a position,
    // all highlighted or all masked. A null interface or no word leaves no
    // marked form.
    void MetsFormesDesMots(InterfaceAnalexAbs* interface, const std::vector<InterfaceAnalexAbs::MotResultat*>& mots,
                           bool masquer);

    // "&" becomes "&amp;", the characters XML does not admit (the control
    // characters but tab, line feed and carriage return; U+FFFE, U+FFFF)
    // are dropped, then "<" and
    // ">" are escaped when `echappeTout` or when one character is left.
    // Without `echappeTout` the text is marked up, and an "&" that opens one
    // of XML's five named entities or a reference to a character XML admits
    // is kept as it is.
    static UniChaine Echappe(const UniChaine& texte, bool echappeTout);
    // An attribute's value: the text escaped whole, its quotation marks too.
    static UniChaine EchappeAttribut(const UniChaine& texte);
    // A link's text as an attribute value: percent escapes of its UTF-8 (the
    // ampersand too when asked), then what an attribute may not hold.
    static UniChaine AttributLien(const UniChaine& texte, bool echappeEsperluette);
    // Whether the person allows the encyclopedia (the setting "accesPermis"
    // of "accesWikipedia"; off without settings).
    static bool EncyclopediePermise();
    // The length of the XML entity at `i` (a named one of the five, or a
    // character reference to a character XML admits), 0 when there is none.
    static std::size_t LongueurEntiteXML(std::u16string_view texte, std::size_t i);
    // The words of a marked-up text: maximal runs of characters other than
    // word separators, "&", "<" and ">", outside tags (from "<" to ">") and
    // entities (from "&" to the next ";"), in text order. A "<" without its
    // ">" makes the rest one tag; a "&" without its ";" is passed alone.
    static std::vector<PorteeMot> DonneMotsDuTexte(const UniChaine& texte);
    // Cuts the text at the first word boundary at or after `limite` and
    // closes the tags left open, the last opened first. An empty-element tag
    // ("<br />") is not counted as open; a closing tag closes the last open
    // one only when the names agree. Nothing changes when the limit reaches
    // the text's end.
    static void TronqueTexteBalise(UniChaine& texte, int limite);
    // The system version written in sous_plateforme.
    static UniChaine DonneSousPlateforme();
    // "texodico:guides_<code>", or "texodico:guides_<code>_<texte>" with a
    // text (put in unchanged).
    static UniChaine DonneLienGuide(int code, const UniChaine& texte);
    // "<article id=…>" with the guide link, the title of the guide article
    // of the rule (the installed guides; empty without), "</article>\n".
    static UniChaine DonneArticleGuide(int code, const UniChaine& texte);
    // The kind of a link without its scheme (eTypeLien), by its prefix.
    static int DonneTypeLien(const UniChaine& lien);

    // Link readers (the link without the scheme). Numbers are the value of
    // the leading digits (0 without any; more than nine digits saturate at
    // 999999999); a missing part gives 0 or the empty text.
    static int DonneNoMotHomographe(const UniChaine& lien);
    static int DonneNoCategHomographe(const UniChaine& lien);
    static UniChaine DonneMotHomographe(const UniChaine& lien);
    static int DonneNoMotVedette(const UniChaine& lien);
    static int DonneNoCategVedette(const UniChaine& lien);
    static UniChaine DonneMotVedette(const UniChaine& lien);
    // The value of the leading decimal digits of a link's text (0 without
    // any, saturated as above): the number readers of every article's links.
    static int DonneNombreLien(std::u16string_view texte);
    // The number after "guides_" up to the next "_" (or the end).
    static int DonneNoArticleGuide(const UniChaine& lien);
    // The text after the first "_" after "guides_".
    static UniChaine DonneTexteGuide(const UniChaine& lien);
    static int DonneNoRegleGuide(const UniChaine& lien);
    // The text after "motcliquay_" up to the first "/" (or the end).
    static UniChaine DonneMotClique(const UniChaine& lien);
    static UniChaine DonnePageWikipedia(const UniChaine& lien);

    // The highlight colour of search results (246, 246, 136; "F6F688").
    static int DonneRougeSurlignage() { return 246; }
    static int DonneVertSurlignage() { return 246; }
    static int DonneBleuSurlignage() { return 136; }
    static UniChaine DonneCouleurSurlignage();
    // The Roman numeral of n: empty for 0 and below; n is capped at
    // kNombreRomainMax (beyond, the text would grow without bound).
    static constexpr int kNombreRomainMax = 100000;
    static UniChaine DonneNombreRomain(int n);

    const UniChaine& DonneTexte() const { return monTexte; }
    int DonnePosition() const { return maPosition; }
    void MetsPosition(int position) { maPosition = position; }
    const UniChaine& DonneVarianteFeuille() const { return maVarianteFeuille; }
    void MetsVarianteFeuille(const UniChaine& variante) { maVarianteFeuille = variante; }
    const UniChaine& DonneVedette() const { return maVedette; }
    void MetsVedette(const UniChaine& vedette) { maVedette = vedette; }
    const UniChaine& DonneCategorie() const { return maCategorie; }
    void MetsCategorie(const UniChaine& categorie) { maCategorie = categorie; }
    const UniChaine& DonneCategorieAbregee() const { return maCategorieAbregee; }
    void MetsCategorieAbregee(const UniChaine& categorie) { maCategorieAbregee = categorie; }
    void MetsCompteMots(bool compte) { monCompteMots = compte; }
    const std::vector<FormeMarquee>& DonneFormesMarquees() const { return mesFormesMarquees; }
    int DonneOptionsComparaison() const { return mesOptionsComparaison; }
    void MetsOptionsComparaison(int options) { mesOptionsComparaison = options; }
    void MetsMotEntier(bool entier) { monMotEntier = entier; }
    const RefEntree& DonneRefVedette() const { return maRefVedette; }
    void MetsRefVedette(const RefEntree& ref) { maRefVedette = ref; }
    void AjouteHomographe(const RefEntree& homographe) { mesHomographes.push_back(homographe); }
    void MetsNotes(const UniChaine& notes, int nbNotes);
    void MetsSurlignageNotes(bool surligne) { monSurlignageNotes = surligne; }

protected:
    UniChaine monTexte;
    int maPosition = kPositionParDefaut;
    // Style-sheet variant; empty for the main sheet.
    UniChaine maVarianteFeuille;
    UniChaine maVedette;
    UniChaine maCategorie;
    UniChaine maCategorieAbregee;
    // Count the words of every text written, whatever the caller asked.
    bool monCompteMots = false;
    // Highlights written in this article; the first one is announced.
    int monNbSurlignages = 0;
    // The forms that running text marks, tried in order.
    std::vector<FormeMarquee> mesFormesMarquees;
    // Comparison options the controllers set; the marking does not read them.
    int mesOptionsComparaison = kOptionsComparaisonParDefaut;
    // A marked form must begin at a word start.
    bool monMotEntier = true;
    std::vector<RefEntree> mesHomographes;
    UniChaine mesNotes;
    int monNbNotes = 0;
    bool monSurlignageNotes = false;
    RefEntree maRefVedette;
};
