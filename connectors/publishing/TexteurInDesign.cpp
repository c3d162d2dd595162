/*
 * Drives the page-layout program through Apple events and converts between flat text positions and
 * the host's own objects and character numbers. DesigneDocument comes first, because selection and
 * piece specifiers hang from monDocument. LisSelection then settles whether the corrector works on
 * the selected object or on the pieces that ConstruisListeElements copies from the host. Blocks
 * are served from those copies, while PeutCorriger reads the host and CorrigeDansTexteur writes to
 * it before updating the copy. Suspends marks the pieces stale and SynchronisePositions rebuilds
 * them.
 */
#include "connectors/publishing/TexteurInDesign.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/publishing/CelluleInDesign.h"
#include "connectors/publishing/FootnoteInDesign.h"
#include "connectors/publishing/StoryInDesign.h"
#include "platform/appleevents/CodesAE.h"

using plat::CodeQuatreCar;
using plat::OSType;

namespace {

constexpr OSType C(const char* t)
{
    return CodeQuatreCar(t);
}

// Four-character codes: the trailing spaces in codes such as "cha " and "ID  " are part of the
// value and must stay.
constexpr OSType kDocument = C("docu");
constexpr OSType kStory = C("cflo");
constexpr OSType kTexte = C("ctxt");
constexpr OSType kCaractere = C("cha ");
constexpr OSType kPointInsertion = C("cins");
constexpr OSType kTableau = C("ctbl");
constexpr OSType kCellule = C("ccel");
constexpr OSType kFootnote = C("FNcl");
constexpr OSType kPage = C("page");
constexpr OSType kCadre = C("txtf");
constexpr OSType kNom = C("pnam");
constexpr OSType kVersion = C("vers");
constexpr OSType kSelection = C("sele");
constexpr OSType kDocumentActif = C("pacd");
constexpr OSType kArticleDuCadre = C("strp");
constexpr OSType kIndex = C("pidx");
constexpr OSType kId = C("ID  ");
constexpr OSType kColonnes = C("colc");
constexpr OSType kContenu = C("pcnt");
constexpr OSType kFormeIntervalle = C("rang");
constexpr OSType kFormeIndex = C("indx");
// Same code as kId, but compared with the form of a specifier's key instead of being asked for as
// a property.
constexpr OSType kFormeId = C("ID  ");

// Errors go through to the caller. In ConstruisListeElements the enclosing try block then decides
// whether a table, a footnote or the whole build stops.
long Entier(const AEDesc& cible, const AEDesc& objet, OSType propriete)
{
    AEDesc r;
    UtilAE::DonnePropriete(cible, objet, r, propriete, plat::typeSInt32);
    return UtilAE::LisEntierDesc(r);
}

// These are also the classes DonneLongueurObjet can measure. LisSpecSelection refuses a text range
// or caret held by another kind of object.
bool EstConteneurDeTexte(OSType classe)
{
    return classe == kStory || classe == kCellule || classe == kFootnote;
}

// A cell name («colonne:rangée») split into its two numbers.
void LisNomCellule(const AEDesc& cle, int& colonne, int& rangee)
{
    char nom[33];
    UtilAE::LisTexteDesc(cle, nom, sizeof nom);
    const char* deuxPoints = std::strchr(nom, ':');
    if (deuxPoints == nullptr) throw UtilAE::kErrMauvaisType;
    // atoi stops at the colon, so "3:12" gives column 3 and row 12.
    colonne = std::atoi(nom);
    rangee = std::atoi(deuxPoints + 1);
}

}  // namespace

TexteurInDesign::TexteurInDesign()
    : AgentMiseEnPageAE(kCodeTexteur, 0), monTas(std::make_unique<Tas>(kBlocTas, kBlocTas))
{}

TexteurInDesign::~TexteurInDesign()
{
    DetruisElements();
}

// Pieces live in monTas, so they are destroyed by hand and not with delete. The destructors must
// run before the heap is emptied, and a piece pointer kept from before this call is no longer
// valid.
void TexteurInDesign::DetruisElements()
{
    for (ElementInDesign* e : mesElements) e->~ElementInDesign();
    mesElements.clear();
    monTas->Vide();
}

template <class T>
T* TexteurInDesign::NouvelElement()
{
    T* e = new (monTas->Alloue(sizeof(T))) T();
    // Registered at once, since DetruisElements finds the pieces to destroy through this list. The
    // piece therefore belongs to the flat text even if the reads that should fill it fail.
    mesElements.push_back(e);
    return e;
}

void TexteurInDesign::DonneNomDocumentActif(const plat::ProcessSerialNumber& psn, char* tampon, std::size_t taille)
{
    if (tampon == nullptr || taille == 0) return;
    // Terminated before the first event, so the buffer holds an empty string if one of the calls
    // below throws.
    tampon[0] = '\0';
    AEDesc adresse, premier, nom;
    UtilAE::CreeAdresseClient(psn, adresse);
    UtilAE::CreeSpecDocumentDevant(premier);
    UtilAE::DonnePropriete(adresse, premier, nom, kNom, plat::typeUnicodeText);
    UtilAE::LisTexteDesc(nom, tampon, taille);
}

void TexteurInDesign::Initialise(const plat::ProcessSerialNumber& psn, const char* nom)
{
    ConnaisHote(psn, nom);
    maVersion = 0;
    try {
        AEDesc r;
        UtilAE::DonnePropriete(monAdresse, Application(), r, kVersion, plat::typeUnicodeText);
        UniChaine version;
        UtilAE::LisUniChaineDescOuVide(r, version);
        // Only the leading number is kept: "16.4" gives 16.
        maVersion = std::atoi(version.PreteCString(UniChaine::kCodageUTF8));
    } catch (...) {
        // With 0, the version tests elsewhere take their lower branch: footnotes are not read, a
        // selected frame is not followed to its story, and MontreSelection sends the event without
        // a parameter.
        maVersion = 0;
    }
}

void TexteurInDesign::DesigneDocument()
{
    AEDesc premier, nom;
    UtilAE::CreeSpecDocumentDevant(premier);
    UtilAE::DonnePropriete(monAdresse, premier, nom, kNom, plat::typeUnicodeText);
    // Named and not numbered, so the specifier does not shift to another document when the window
    // order changes.
    UtilAE::CreeSpecNom(kDocument, nom, Application(), monDocument);
}

// The indexes are those noted when the pieces were built, so the specifier fits only as long as
// stories, tables, cells and footnotes keep their numbering in the host.
void TexteurInDesign::CreeSpecElement(AEDesc& spec, const ElementInDesign& element)
{
    switch (element.maSorte) {
        case ElementInDesign::kStory: spec = Index(element.monIndex, kStory, monDocument); break;
        case ElementInDesign::kCellule: {
            const auto& c = static_cast<const CelluleInDesign&>(element);
            spec = Index(c.monIndex, kCellule,
                         Index(c.monIndexTableau, kTableau, Index(c.monIndexArticle, kStory, monDocument)));
            break;
        }
        case ElementInDesign::kFootnote: {
            const auto& f = static_cast<const FootnoteInDesign&>(element);
            spec = Index(f.monIndex, kFootnote, Index(f.monIndexArticle, kStory, monDocument));
            break;
        }
        default: break;
    }
}

std::int32_t TexteurInDesign::DonneLongueurObjet(OSType classe, const AEDesc& spec)
{
    try {
        if (classe == kStory) return static_cast<std::int32_t>(UtilAE::DonneLongueur(monAdresse, spec));
        // A cell or a footnote is measured through the text objects inside it, a story directly.
        if (classe == kCellule || classe == kFootnote)
            return static_cast<std::int32_t>(UtilAE::DonneLongueur(monAdresse, Tous(kTexte, spec)));
    } catch (...) {
    }
    return 0;
}

void TexteurInDesign::LisTexteElement(const AEDesc& texte, ElementInDesign& element)
{
    UniChaine t;
    UtilAE::LisUniChaineDesc(texte, t);
    element.monTexte = t;
    // Length and copy are set from the same string, so flat positions, which are sums of
    // maLongueur, agree with the text served from monTexte.
    element.maLongueur = t.Longueur();
}

void TexteurInDesign::LisTexteObjet(const AEDesc& objet, std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    try {
        AEDesc spec;
        // Positions count from 0 with the end excluded, host characters from 1 with the end
        // included. [4, 9) is thus characters 5 to 9, and only the start is shifted.
        UtilAE::CreeSpecIntervalle(debut + 1, fin, kCaractere, objet, kTexte, spec);
        UniChaine lu;
        if (UtilAE::DonneTexte(monAdresse, spec, lu)) texte = lu;
    } catch (...) {
        // The text stays as it was.
    }
}

// A position on a boundary belongs to the piece that follows. With lengths 5, 0 and 3, position 5
// passes over the first two and returns the third with debutElement 5. From position 8 on the
// result is null and debutElement is 8, the total length.
ElementInDesign* TexteurInDesign::TrouveElement(std::int32_t position, std::int32_t& debutElement) const
{
    std::int32_t s = 0;
    for (ElementInDesign* e : mesElements) {
        if (s + e->maLongueur > position) {
            debutElement = s;
            return e;
        }
        s += e->maLongueur;
    }
    debutElement = s;
    return nullptr;
}

void TexteurInDesign::LisTexteHote(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    if (monPourCorrecteur && !jeCorrigeLaSelection) {
        std::int32_t s = 0;
        ElementInDesign* e = TrouveElement(debut, s);
        if (e == nullptr) return;
        AEDesc spec;
        CreeSpecElement(spec, *e);
        // Cut at the piece's end: with pieces of 5 and 3, [3, 7) reads only [3, 5) of the first.
        // PeutCorriger then compares two characters with the four it expects and refuses the
        // range.
        LisTexteObjet(spec, debut - s, std::min(e->maLongueur, fin - s), texte);
    } else if (maSelection.Type() != plat::typeNull) {
        LisTexteObjet(maSelection, debut, fin, texte);
    }
}

void TexteurInDesign::MontreSelection()
{
    // From version 7 on, the event names the selection as its direct object; the earlier one
    // carries no parameter.
    if (maVersion >= 7) {
        AEDesc selection;
        UtilAE::CreeSpecPropriete(kSelection, Application(), selection);
        EnvoieSansAttendre(C("TeXT"), C("shtx"), &selection);
    } else {
        EnvoieSansAttendre(C("K2  "), C("eShw"), nullptr);
    }
}

bool TexteurInDesign::EnvoieSansAttendre(OSType classe, OSType id, const AEDesc* direct)
{
    try {
        StAppleEvent ae(classe, id, monAdresse);
        if (direct != nullptr) ae.AjouteParametre(plat::keyDirectObject, *direct);
        ae.Envoie(1);
        // True means that sending raised no error, not that the host carried out the request.
        return true;
    } catch (...) {
        return false;
    }
}

void TexteurInDesign::SelectionneTexte(const AEDesc& objet, std::int32_t debut, std::int32_t fin)
{
    AEDesc spec;
    try {
        UtilAE::CreeSpecIntervalle(debut + 1, fin, kCaractere, objet, kTexte, spec);
    } catch (...) {
        return;
    }
    // Selecting comes first, because MontreSelection shows whatever the host has selected at that
    // moment. If the selection event cannot be sent, nothing is shown.
    if (!EnvoieSansAttendre(C("K2  "), C("selt"), &spec)) return;
    MontreSelection();
}

// The end is counted in the same terms as the positions: the sum of the pieces when the whole
// document is corrected, otherwise the length of the object in maSelection, or 0 when there is
// none.
void TexteurInDesign::CalculeFinDocument()
{
    maFinDocument = 0;
    if (monPourCorrecteur && !jeCorrigeLaSelection) {
        std::int32_t n = 0;
        for (const ElementInDesign* e : mesElements) n += e->maLongueur;
        maFinDocument = n;
    } else if (maSelection.Type() != plat::typeNull) {
        try {
            maFinDocument = DonneLongueurObjet(UtilAE::DonneClasseSpec(maSelection), maSelection);
        } catch (...) {
            maFinDocument = 0;
        }
    }
}

void TexteurInDesign::LisSelection(int* idConteneur, int* colonneDebut, int* rangeeDebut, int* colonneFin,
                                   int* rangeeFin)
{
    monDebutSelection = maFinSelection = maFinDocument = 0;
    // Emptied before the host is asked: if the request fails, maSelection stays null, and the
    // operations that work on the selected object test for that before using it.
    maSelection.Vide();
    AEDesc selection;
    try {
        UtilAE::DonnePropriete(monAdresse, monDocument, selection, kSelection, plat::typeObjectSpecifier);
    } catch (...) {
        return;
    }
    LisSpecSelection(selection, idConteneur, colonneDebut, rangeeDebut, colonneFin, rangeeFin);
}

// Sorts the selection by its class and leaves in maSelection the object that the positions are
// relative to: for a text range or a caret, its container. A class not handled below gives
// positions of 0 and keeps the specifier as received.
void TexteurInDesign::LisSpecSelection(const AEDesc& selection, int* idConteneur, int* colonneDebut, int* rangeeDebut,
                                       int* colonneFin, int* rangeeFin)
{
    monDebutSelection = maFinSelection = maFinDocument = 0;
    maSelection = selection;
    try {
        const OSType classe = UtilAE::DonneClasseSpec(maSelection);
        // The class as the host gave it, noted before maSelection is replaced by a container, a
        // cell or a story.
        maClasseSelection = classe;
        std::int32_t debut = 0, fin = 0, finDocument = 0;
        // The object that holds the selection (the specifier's container).
        auto conteneur = [this]() {
            // A copy, since DonneConteneurSpec turns its argument into the container; maSelection
            // is still intact if one of the checks throws.
            AEDesc c = maSelection;
            if (!UtilAE::DonneConteneurSpec(c)) throw plat::errAEDescNotFound;
            const OSType classeConteneur = UtilAE::DonneClasseSpec(c);
            if (!EstConteneurDeTexte(classeConteneur)) throw UtilAE::kErrMauvaisType;
            return c;
        };
        if (classe == kTexte) {
            if (UtilAE::DonneFormeSpec(maSelection) != kFormeIntervalle) throw UtilAE::kErrMauvaisType;
            AEDesc a, b;
            UtilAE::DonneBornesIntervalle(maSelection, a, b);
            // Bounds on characters 5 and 9 give debut 4 and fin 9.
            debut = static_cast<std::int32_t>(CleEntiere(a) - 1);
            fin = static_cast<std::int32_t>(CleEntiere(b));
            maSelection = conteneur();
            finDocument = DonneLongueurObjet(UtilAE::DonneClasseSpec(maSelection), maSelection);
        } else if (classe == kPointInsertion) {
            if (UtilAE::DonneFormeSpec(maSelection) != kFormeIndex) throw UtilAE::kErrMauvaisType;
            AEDesc cle;
            UtilAE::DonneCleSpec(maSelection, cle);
            // Insertion point 1 stands before the first character and so becomes position 0; debut
            // equal to fin marks a caret.
            debut = fin = static_cast<std::int32_t>(CleEntiere(cle) - 1);
            maSelection = conteneur();
            // The tools need the length of the container now. For the corrector,
            // CalculeFinDocument works out the end later, and what counts here is the container's
            // id, which InitPourCorrecteur compares with each piece's monId.
            if (!monPourCorrecteur) {
                finDocument = DonneLongueurObjet(UtilAE::DonneClasseSpec(maSelection), maSelection);
            } else if (idConteneur != nullptr) {
                if (UtilAE::DonneFormeSpec(maSelection) != kFormeId) throw UtilAE::kErrMauvaisType;
                AEDesc id;
                UtilAE::DonneCleSpec(maSelection, id);
                *idConteneur = static_cast<int>(CleEntiere(id));
            }
        } else if (classe == kCellule) {
            // One cell given by id is taken whole, so a cell that is not empty counts as selected
            // text for the corrector. For a range of cells, the tools work on the first cell with
            // the caret at its start, while the corrector receives the two corners and leaves the
            // positions at 0 until the pieces exist.
            const OSType forme = UtilAE::DonneFormeSpec(maSelection);
            if (forme == kFormeId) {
                finDocument = fin = DonneLongueurObjet(kCellule, maSelection);
            } else if (forme == kFormeIntervalle) {
                AEDesc a, b;
                UtilAE::DonneBornesIntervalle(maSelection, a, b);
                if (a.Type() != plat::typeChar || b.Type() != plat::typeChar) throw UtilAE::kErrMauvaisType;
                if (!monPourCorrecteur) {
                    AEDesc tableau = maSelection;
                    if (!UtilAE::DonneConteneurSpec(tableau)) throw plat::errAEDescNotFound;
                    AEDesc cellule;
                    UtilAE::CreeSpecNom(kCellule, a, tableau, cellule);
                    maSelection = cellule;
                    finDocument = DonneLongueurObjet(kCellule, maSelection);
                } else if (colonneDebut != nullptr && rangeeDebut != nullptr && colonneFin != nullptr &&
                           rangeeFin != nullptr) {
                    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
                    LisNomCellule(a, c1, r1);
                    LisNomCellule(b, c2, r2);
                    *colonneDebut = c1;
                    *rangeeDebut = r1;
                    *colonneFin = c2;
                    *rangeeFin = r2;
                }
            }
        } else if (classe == kCadre && maVersion > 5) {
            AEDesc article;
            UtilAE::DonnePropriete(monAdresse, maSelection, article, kArticleDuCadre, plat::typeObjectSpecifier);
            if (UtilAE::DonneClasseSpec(article) != kStory) throw UtilAE::kErrMauvaisType;
            // A selected frame stands for the whole story that runs through it, not just for the
            // part lying in that frame.
            maSelection = article;
            finDocument = fin = DonneLongueurObjet(kStory, maSelection);
        }
        // The members are set together, once nothing more can throw, so a reading that fails
        // halfway never leaves a start without its end.
        monDebutSelection = debut;
        maFinSelection = fin;
        maFinDocument = finDocument;
    } catch (...) {
        // The reading stopped there: the positions stay at 0.
    }
}

void TexteurInDesign::ConstruisListeElements()
{
    DetruisElements();
    mesElementsConstruits = true;
    try {
        // One request brings the texts of all the stories and another their ids; item i of both
        // lists is then read as story i, the number kIndex gives for a frame's story.
        const AEDesc articles = Tous(kStory, monDocument);
        AEDesc textes, ids;
        UtilAE::DonneTexteEntier(monAdresse, articles, textes, plat::typeAEList, true);
        UtilAE::DonnePropriete(monAdresse, articles, ids, kId, plat::typeAEList);
        // The shorter list sets the limit, so that neither is read past its end.
        const long nbArticles = std::min(UtilAE::CompteElements(textes), UtilAE::CompteElements(ids));

        // The stories in page order: on each page in the reverse order of
        // its frames, each story where it first occurs.
        std::vector<long> ordre;
        const long pages = UtilAE::CompteObjets(monAdresse, kPage, monDocument);
        for (long p = 1; p <= pages; ++p) {
            const AEDesc page = Index(p, kPage, monDocument);
            const long cadres = UtilAE::CompteObjets(monAdresse, kCadre, page);
            std::vector<long> dePage;
            for (long f = 1; f <= cadres; ++f) {
                AEDesc article;
                UtilAE::DonnePropriete(monAdresse, Index(f, kCadre, page), article, kArticleDuCadre,
                                       plat::typeObjectSpecifier);
                // Inserting at the front reverses the frames. If frames 1, 2 and 3 hold stories 5,
                // 2 and 7, dePage is 7, 2, 5; when story 2 already came on an earlier page, only 7
                // and 5 are added to ordre.
                dePage.insert(dePage.begin(), Entier(monAdresse, article, kIndex));
            }
            for (long i : dePage)
                if (std::find(ordre.begin(), ordre.end(), i) == ordre.end()) ordre.push_back(i);
        }

        for (long i : ordre) {
            // A story the document's lists do not hold is not read.
            if (i < 1 || i > nbArticles) continue;
            StoryInDesign* story = NouvelElement<StoryInDesign>();
            // Specifiers are built from monIndex, while monId serves to find the piece that holds
            // the caret.
            story->monIndex = static_cast<int>(i);
            AEDesc item;
            UtilAE::DonneNiemeDesc(ids, i, item, plat::typeSInt32);
            story->monId = UtilAE::LisEntierDesc(item);
            UtilAE::DonneNiemeDesc(textes, i, item, plat::typeUnicodeText);
            LisTexteElement(item, *story);

            const AEDesc specArticle = Index(i, kStory, monDocument);
            const long tableaux = UtilAE::CompteObjets(monAdresse, kTableau, specArticle);
            for (long t = 1; t <= tableaux; ++t) {
                // Each table has its own try block, so a failure inside one does not cost the
                // later tables, the footnotes or the other stories.
                try {
                    const AEDesc tableau = Index(t, kTableau, specArticle);
                    const long colonnes = Entier(monAdresse, tableau, kColonnes);
                    // No columns: no cell can be placed.
                    if (colonnes < 1) throw UtilAE::kErrMauvaisType;
                    const AEDesc cellules = Tous(kCellule, tableau);
                    AEDesc textesCellules, idsCellules;
                    UtilAE::DonneTexteEntier(monAdresse, cellules, textesCellules, plat::typeAEList, true);
                    UtilAE::DonnePropriete(monAdresse, cellules, idsCellules, kId, plat::typeAEList);
                    const long n = UtilAE::CompteElements(textesCellules);
                    for (long k = 1; k <= n; ++k) {
                        CelluleInDesign* c = NouvelElement<CelluleInDesign>();
                        c->monIndexArticle = static_cast<int>(i);
                        c->monIndexTableau = static_cast<int>(t);
                        c->monIndex = static_cast<int>(k);
                        // Cells are numbered along the rows. With 3 columns, cell 5 gets column 4
                        // % 3 + 1 = 2 and row 4 / 3 + 1 = 2. InitPourCorrecteur matches the
                        // corners of a cell range against these two values.
                        c->maColonne = static_cast<int>((k - 1) % colonnes + 1);
                        c->maRangee = static_cast<int>((k - 1) / colonnes + 1);
                        UtilAE::DonneNiemeDesc(idsCellules, k, item, plat::typeSInt32);
                        c->monId = UtilAE::LisEntierDesc(item);
                        UtilAE::DonneNiemeDesc(textesCellules, k, item, plat::typeUnicodeText);
                        LisTexteElement(item, *c);
                    }
                } catch (...) {
                    // That table ends there; the cells appended stay.
                }
            }
            if (maVersion > 5) {
                const long notes = UtilAE::CompteObjets(monAdresse, kFootnote, specArticle);
                for (long j = 1; j <= notes; ++j) {
                    try {
                        FootnoteInDesign* f = NouvelElement<FootnoteInDesign>();
                        f->monIndex = static_cast<int>(j);
                        f->monIndexArticle = static_cast<int>(i);
                        const AEDesc note = Index(j, kFootnote, specArticle);
                        f->monId = static_cast<int>(Entier(monAdresse, note, kId));
                        AEDesc contenu;
                        UtilAE::DonnePropriete(monAdresse, note, contenu, kContenu, plat::typeUnicodeText);
                        LisTexteElement(contenu, *f);
                    } catch (...) {
                        // The footnote stays as far as it was read.
                    }
                }
            }
        }
    } catch (...) {
        // The build ends with the pieces appended so far.
    }
    // Cleared after a partial build too, so SynchronisePositions keeps these pieces until Suspends
    // asks for new ones.
    jeDoisReconstruire = false;
}

bool TexteurInDesign::InitPourCorrecteur()
{
    // -1 marks an output that LisSelection did not fill; the tests after the build use it to tell
    // a caret from a range of cells.
    int id = -1, colonneDebut = -1, rangeeDebut = -1, colonneFin = -1, rangeeFin = -1;
    try {
        // Must be set before LisSelection, which reads carets and cell ranges differently for the
        // corrector.
        monPourCorrecteur = true;
        DesigneDocument();
        LisSelection(&id, &colonneDebut, &rangeeDebut, &colonneFin, &rangeeFin);
        if (monDebutSelection < maFinSelection) {
            jeCorrigeLaSelection = true;
            // Kept apart because maSelection can be replaced by a later reading;
            // SynchronisePositions puts this one back. No pieces are built in this mode.
            maSelectionInitiale = maSelection;
            return true;
        }
        jeCorrigeLaSelection = false;
        ConstruisListeElements();
        CalculeFinDocument();
    } catch (...) {
        return false;
    }
    if (id != -1) {
        // The caret's offset in its piece becomes a flat position.
        const std::int32_t p = monDebutSelection;
        std::int32_t s = 0;
        for (const ElementInDesign* e : mesElements) {
            if (e->monId == id) break;
            s += e->maLongueur;
        }
        // With pieces of 10 and 6 before it, a caret at offset 4 of the third piece becomes
        // position 20.
        monDebutSelection = maFinSelection = p + s;
    } else if (colonneDebut != -1 && rangeeDebut != -1 && colonneFin != -1 && rangeeFin != -1) {
        // A range of cells: from the start of its first cell to the end of
        // its last, matched by column and row.
        std::int32_t s = 0;
        for (const ElementInDesign* e : mesElements) {
            const auto* c = e->maSorte == ElementInDesign::kCellule ? static_cast<const CelluleInDesign*>(e) : nullptr;
            // The start is taken before the cell's length is added and the end after it, so both
            // corner cells are included. Cells of 4, 2 and 3 characters in one row, the first
            // starting at 10, give the range 10 to 19.
            if (c != nullptr && c->maColonne == colonneDebut && c->maRangee == rangeeDebut) monDebutSelection = s;
            s += e->maLongueur;
            if (c != nullptr && c->maColonne == colonneFin && c->maRangee == rangeeFin) maFinSelection = s;
        }
        // An end that lies before the start, as when the last cell was not found and the end is
        // still 0, moves to the end of the flat text.
        if (maFinSelection < monDebutSelection) maFinSelection = s;
    }
    return true;
}

void TexteurInDesign::InitPourOutils()
{
    // Set before LisSelection, so that the length of the selected object is read with the caret.
    // Unlike in InitPourCorrecteur, an error from DesigneDocument reaches the caller.
    monPourCorrecteur = false;
    DesigneDocument();
    LisSelection();
    if (ServicesRequetes* services = DonneServeurRequetesExternes().DonneServices(); services != nullptr)
        services->ActiveApplication();
}

void TexteurInDesign::ReprendsPourCorrecteur()
{
    // Coming from the tools, the positions still refer to the selected object and must be worked
    // out again. Resuming after the corrector itself leaves monBesoinSynchro as it was.
    if (!monPourCorrecteur) monBesoinSynchro = true;
}

void TexteurInDesign::ReprendsPourOutils()
{
    if (monPourCorrecteur) monBesoinSynchro = true;
}

void TexteurInDesign::SynchronisePositions()
{
    if (!monPourCorrecteur) {
        LisSelection();
        return;
    }
    if (jeCorrigeLaSelection) {
        maSelection = maSelectionInitiale;
    } else if (jeDoisReconstruire) {
        ConstruisListeElements();
    }
    // Comes after the rebuild, because without a selection to correct the end is the sum of the
    // new pieces' lengths.
    CalculeFinDocument();
}

void TexteurInDesign::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    // Emptied first: an empty range returns early and LisTexteObjet leaves its output alone on an
    // error, so the caller would otherwise keep old text.
    texte = UniChaine();
    if (!monPourCorrecteur || jeCorrigeLaSelection) {
        if (maSelection.Type() != plat::typeNull) LisTexteObjet(maSelection, debut, fin, texte);
        return;
    }
    if (fin <= debut) return;
    std::u16string r;
    const std::size_t voulu = static_cast<std::size_t>(fin - debut);
    std::int32_t s = 0;
    bool commence = false;
    for (const ElementInDesign* e : mesElements) {
        const std::int32_t finElement = s + e->maLongueur;
        if (commence || finElement > debut) {
            const std::u16string_view t = e->monTexte.Vue();
            // The first piece reached is cut at debut, and those after it start at 0. With pieces
            // of 5 and 3, [3, 7) takes 3 to 5 of the first and 0 to 2 of the second.
            const std::int32_t de = commence ? 0 : debut - s;
            const std::int32_t a = std::min(e->maLongueur, fin - s);
            // The bounds are held to the copy's real size, which can differ from maLongueur after
            // a correction that could not be applied to the copy; substr throws when its start
            // lies beyond the end.
            const std::size_t d = static_cast<std::size_t>(std::clamp(de, 0, static_cast<std::int32_t>(t.size())));
            const std::size_t f = static_cast<std::size_t>(
                std::clamp(a, static_cast<std::int32_t>(d), static_cast<std::int32_t>(t.size())));
            r.append(t.substr(d, std::min(f - d, voulu - r.size())));
            commence = true;
            if (finElement >= fin || r.size() >= voulu) break;
        }
        s = finElement;
    }
    texte = UniChaine(reinterpret_cast<const UniChar*>(r.data()), static_cast<int>(r.size()));
}

void TexteurInDesign::DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    DonneTexteSelectionnay(debut, fin, texte);
}

std::size_t TexteurInDesign::DonneNombrePieces() const
{
    return mesElements.size();
}

std::int32_t TexteurInDesign::DonneLongueurPiece(std::size_t i) const
{
    // No range check: i must be below DonneNombrePieces().
    return mesElements[i]->maLongueur;
}

bool TexteurInDesign::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu)
{
    // Stays empty when nothing can be read, so the correction is then refused unless the expected
    // text is empty as well.
    UniChaine lu;
    LisTexteHote(debut, fin, lu);
    return lu == attendu;
}

bool TexteurInDesign::CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t reference,
                                         std::int32_t /*delta*/, const UniChaine& texte, bool /*sansSelection*/)
{
    // Working copies, so that whatever LisTexteIntervalle changes in the range or the text applies
    // alike to the host and to the piece's copy.
    std::int32_t d = debut, f = fin, r = reference;
    UniChaine t = texte;
    LisTexteIntervalle(d, f, r, t);
    if (!monPourCorrecteur || jeCorrigeLaSelection) {
        if (maSelection.Type() == plat::typeNull) return false;
        UtilAE::MetsTexteIntervalle(monAdresse, maSelection, d + 1, f, t);
        return true;
    }
    std::int32_t s = 0;
    ElementInDesign* e = TrouveElement(d, s);
    if (e == nullptr) return false;
    // The part of the range beyond the piece's end is not written.
    const std::int32_t a = d - s;
    const std::int32_t b = std::min(f - s, e->maLongueur);
    AEDesc spec;
    CreeSpecElement(spec, *e);
    // The host is written first: if this throws, the length and the copy still describe the text
    // before the correction.
    UtilAE::MetsTexteIntervalle(monAdresse, spec, a + 1, b, t);
    // Putting 5 characters in place of 3 adds 2. The later pieces need no update, since their
    // starts are summed anew at each search.
    e->maLongueur += t.Longueur() - (b - a);
    // The copy is edited only if it reaches as far as the range; maLongueur follows the write in
    // either case.
    if (b <= e->monTexte.Longueur()) e->monTexte.Remplace(a, b - a, t);
    return true;
}

bool TexteurInDesign::DocEstMort()
{
    try {
        AEDesc actif, errn;
        UtilAE::CreeSpecPropriete(kDocumentActif, Application(), actif);
        // The test asks the host to make monDocument its active document and judges by the error
        // in the reply, so a document that is still there may come to the front.
        StAppleEvent ae(C("core"), C("setd"), monAdresse);
        ae.AjouteParametre(plat::keyDirectObject, actif);
        ae.AjouteParametre(C("data"), monDocument);
        try {
            ae.EnvoieEtLisReponse(plat::typeSInt16, errn, plat::keyErrorNumber);
        } catch (OSErr e) {
            // No error number in the reply: the document is there.
            return e != plat::errAEDescNotFound;
        }
        // An error number of 0 in the reply also means that the document is there; another value
        // counts as dead.
        return UtilAE::LisCourtDesc(errn) != 0;
    } catch (...) {
        return true;
    }
}

void TexteurInDesign::Suspends()
{
    AgentTexteur::Suspends();
    // The text may be edited in the host during the pause, so the copies are no longer relied on.
    jeDoisReconstruire = true;
}

void TexteurInDesign::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t reference)
{
    monDebutSelection = debut;
    maFinSelection = fin;
    if (monPourCorrecteur && !jeCorrigeLaSelection) {
        // At the end of a box, one step back finds the piece that ends at debut instead of the one
        // that starts there. With a first piece of 5 and a caret at 5, d is 4 and the last
        // character of that piece is selected.
        const std::int32_t d = EstEnFinDeBoite(debut, fin, reference) ? debut - 1 : debut;
        std::int32_t s = 0;
        const ElementInDesign* e = TrouveElement(d, s);
        if (e == nullptr) return;
        AEDesc spec;
        CreeSpecElement(spec, *e);
        // The specifier covers a single piece, so a range running into the next one is selected
        // only up to this piece's end.
        SelectionneTexte(spec, d - s, std::min(fin - s, e->maLongueur));
    } else if (maSelection.Type() != plat::typeNull) {
        SelectionneTexte(maSelection, debut, fin);
    }
}
