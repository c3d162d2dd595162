#pragma once
// The spreadsheet's agent: the text items of one sheet of the active
// workbook in one flat text, every position of which maps back to an item
// and an offset in it. The items are the sheet's cells (its used range,
// in blocks of at most kBande rows by kBande columns, each cell whose
// value is a text with a character other than spaces and tabs becoming an
// item, in row order and left to right within a block), then its text
// shapes, its comments, and the titles of its charts and of their axes;
// or, while the program shows a chart of its own, that chart's titles.
// Selecting an item shows it in the program (a cell selected whole, a
// chart's object, a comment made visible, a shape); a correction is
// written into its item only.
//
// Its "A1" address arithmetic: the text of a block of cells the connector
// designates, and the decoding of the addresses the spreadsheet answers
// (with "$" before the column letters and the row number) into row and
// column bounds. Bounds: rows 1 to kRangeesMax, columns 1 to kColonnesMax
// (one or two letters, A to IV), a row number of at most 9 digits;
// anything else is refused rather than wrapped into another cell.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "connectors/core/AgentTexteur.h"
#include "connectors/core/StAEDescriptor.h"
#include "connectors/office/CommentairesExcel.h"
#include "connectors/office/FormesExcel.h"
#include "connectors/office/ObjetExcel.h"
#include "connectors/office/RefExcel.h"

class RefGraphique;

class UtilSystemEvents;

class TexteurExcelCtrl : public AgentTexteur {
public:
    static constexpr std::uint8_t kCodeTexteur = 20;
    static constexpr int kBande = 260;

    TexteurExcelCtrl();
    ~TexteurExcelCtrl() noexcept(false) override;

    // The link: the process, the request's name (or the active sheet's)
    // and the generation of its requests (LienExcel::sGeneration is set).
    void Initialise(const plat::ProcessSerialNumber& psn, const char* nom, int generation);
    // Designates the active workbook and its active sheet once; false (and
    // nothing changes) while the program is busy or on error.
    bool Connecte();
    // Reads the sheet: the last range that gave text again while it still
    // does (the whole sheet's shapes, comments and charts with it); else
    // the chart read last while the sheet still holds it; else the
    // program's active chart (a chart not read yet clears the items first,
    // one read already has its titles updated in place); else the
    // selection (narrowed to the used range; several areas: the alert,
    // nothing read); else, or when the selection gave nothing, the whole
    // sheet. The flat text's starts are renumbered.
    void LisFeuille();
    // The reading mode: kModeRien before any, then the last one's.
    static constexpr std::uint8_t kModeSelection = 0;
    static constexpr std::uint8_t kModeFeuille = 1;
    static constexpr std::uint8_t kModeGraphique = 2;
    static constexpr std::uint8_t kModeRien = 255;
    std::uint8_t DonneMode() const { return monMode; }
    const std::string& DonneNomGraphique() const { return monNomGraphique; }
    // Clears the items, then reads the used range's cells, the shapes, the
    // comments and the charts; true when a cell was read. The flat text's
    // starts are renumbered and the end of document is the total length.
    bool LisFeuilleEntiere();
    // Appends the sheet's text shapes (an empty text too) with their
    // visibility.
    void LisFormes();
    // The sheet's comments: a non-empty one updates its item or appends
    // one, an empty one removes its item.
    void LisCommentaires();
    // The titles of every chart of the sheet's chart objects.
    void LisGraphiques();
    // A chart's title and its axes' titles (types 1 to 3, groups 1 and 2),
    // each updating its item, appended when new, removed when empty.
    void LisGraphique(const RefGraphique& graphique);
    // Appends the cells of a range, read in blocks; true when any was.
    bool LisPlage(const RefExcel& plage);
    // The item holding a flat-text position (a position at an item's end
    // belongs to the next one); null when none.
    const ObjetExcel* TrouveObjet(std::int32_t position) const;
    const std::vector<ObjetExcel>& Objets() const { return mesObjets; }
    // A text holds a character other than a space and a tab.
    static bool EstNonVide(const std::string& texte);

    // The agent's operations: the sheet read (corrector), the flat text of
    // [debut, fin) from Mac Roman, the end of the item holding a position.
    void SynchronisePositions() override;
    // The base's suspension; the sheet is then read again at the next
    // synchronisation (unless the suspension marks nothing stale).
    void Suspends() override;
    // Connected (the sheet designated): the selection at the start, the
    // sheet read; false while the program is busy or cannot be read.
    bool InitPourCorrecteur() override;
    // The program is busy, its workbook and sheet cannot be designated, or
    // the sheet is gone (LienExcel::FeuilleEstMorte, which brings a
    // workbook behind another forward).
    bool DocEstMort() override;
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    void DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    std::int32_t DonnePosFinBoite(std::int32_t position) override;
    bool PermetsRetourDeCharriot() const override { return false; }

    // The tools: the first cell of the program's selection, when it is not
    // blank, becomes the current item, whose positions the tools use
    // (nothing selected, or a blank cell: no current item and the three
    // positions 0). Throws, as every agent, when the program cannot serve.
    void InitPourOutils() override;
    // The corrector's and the tools' positions kept apart: each switch
    // saves the positions of the mode it leaves and takes back the other's
    // (the tools' only while there is a current item).
    void ReprendsPourCorrecteur() override;
    void ReprendsPourOutils() override;
    bool EstModeCorrecteur() const { return estModeCorrecteur; }
    const ObjetExcel* DonneObjetCourant() const { return monObjetCourant ? &*monObjetCourant : nullptr; }

    // The corrector's operations: the cell of the range selected, a
    // correction written into its cell (false when the program refused or
    // changed it: the alert, then the program in front), the range still
    // the copy's (and, object model, its cell of at most 255 bytes).
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    void RemplaceMot(const UniChaine& texte) override;
    bool CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase, std::int32_t delta,
                            const UniChaine& texte, bool sansSelection) override;
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu) override;
    void DonneMessageCorrectionImpossible(bool plusieurs, int& message, int& detail) const override;
    void RetourneAuTexteur() override;
    // Gives the program's display back as this agent found it: the comment
    // it showed hidden, every text shape visible or hidden as it was read
    // (hidden in the object model only). Run when the agent goes; errors
    // ignored.
    void RestaureAffichage();
    // Shows an item in the program: a cell selected, a chart title's
    // object shown (on a worksheet), a comment made visible (the one shown
    // before hidden again), a shape shown.
    void MontreObjet(const ObjetExcel* objet);
    // The comment this agent made visible (its index), -1 none.
    std::int32_t DonneCommentaireAffiche() const { return monCommentaireAffiche; }
    // Writes [debut, fin) of an item's text replaced, by its kind (a cell
    // with EcrisCellule, a shape's whole text, a title read back, a comment
    // as the program answers it); on success the item takes the new text,
    // else the alert and the program in front.
    bool EcrisDansObjet(ObjetExcel& objet, std::int32_t debut, std::int32_t fin, const std::string& remplacement);
    // The cell's current value read again; with a formula, the value's
    // first place in the formula rewritten there; the new content written
    // and read back.
    bool EcrisCellule(const ObjetExcel& cellule, std::int32_t debut, std::int32_t fin, const std::string& remplacement);
    // The limit past which the object model refuses a cell's correction.
    static constexpr std::size_t kLongueurMaxCellule = 255;

    // The UI-scripting client of the busy test (null: the process's).
    void MetsUtilSystemEvents(UtilSystemEvents* util) { monUtil = util; }

    static constexpr int kRangeesMax = 65536;
    static constexpr int kColonnesMax = 256;

    // The address of the block: its first cell, then, when the rows or the
    // columns differ, ":" and its last cell; a cell is its column letters
    // and its row, without "$" (column 26 is Z, 27 AA, 256 IV). Empty when
    // a bound lies outside the sheet.
    static std::string ConstruisAdresse(int premiereRangee, int derniereRangee, int premiereColonne,
                                        int derniereColonne);

    // One cell "$C$R" (whatever follows a ":" is dropped): one or two
    // capital letters between the two "$", the row's digits after the
    // second and nothing else. False when a "$" is missing, a part is empty
    // or a bound lies outside the sheet.
    static bool DecodeCellule(const char* texte, int& rangee, int& colonne);

    // The used range's address, read from the sheet when a whole-rows or
    // whole-columns address needs it; empty when it cannot be read.
    using LectureZoneUtilisee = std::function<std::string()>;

    // A range: one cell; two cells around ":"; else, with parDefautFeuille,
    // the whole sheet; else whole rows ("$3:$7": those rows over the used
    // range's columns, "$1:$65536" the used range itself) or whole columns
    // ("$B:$D": those columns over the used range's rows), the used range
    // read once through zoneUtilisee. False when a part does not decode or
    // the used range is needed and cannot be read.
    static bool DecodePlage(const char* texte, bool parDefautFeuille, int& premiereRangee, int& premiereColonne,
                            int& derniereRangee, int& derniereColonne, const LectureZoneUtilisee& zoneUtilisee = {});

private:
    void LisBlocCellules(const RefExcel& bloc, int premiereColonne, int premiereRangee, bool& trouve);
    void LisFeuilleEtapes();
    // Hides the comment this agent showed, if any; errors ignored.
    void CacheCommentaireAffiche();
    // The used range's cells, the shapes, the comments and the charts.
    bool LisTout(const RefExcel& zone);
    // The item of that kind (and, for an axis title, type and group) and
    // name, or of that comment index; null when none.
    ObjetExcel* TrouveSorte(std::uint8_t sorte, const std::string& nom, std::int8_t type = 0, std::uint8_t groupe = 0,
                            std::int32_t index = 0);
    // Updates the item's text in place, appends it when new, removes it
    // when the text is empty.
    void MetsAJour(ObjetExcel* existant, ObjetExcel nouveau);
    // The chart a title item belongs to: its chart object on a worksheet,
    // else the program's active chart; false when none.
    bool DesigneGraphiqueDe(const ObjetExcel& titre, RefGraphique& graphique) const;
    // A title item's text read again from its chart; empty when none.
    std::string LisTitre(const ObjetExcel& titre) const;
    void Renumerote();
    void RenumeroteDebuts();
    ObjetExcel* ObjetA(std::int32_t position);
    // The one-cell range of a cell item.
    RefExcel PlageCellule(const ObjetExcel& cellule) const;
    // The cell's value read again; empty when missing or blank.
    std::string LisValeurCellule(const ObjetExcel& cellule) const;

    plat::ProcessSerialNumber monPsn{};
    AEDesc maCible;
    bool estConnecte = false;
    RefExcel monClasseur;
    RefExcel maFeuille;
    int maSorteFeuille = 0;
    CommentairesExcel mesCommentaires;
    FormesExcel mesFormes;
    std::string monNomGraphique;
    std::int32_t monCommentaireAffiche = -1;
    std::vector<ObjetExcel> mesObjets;
    // First column, last column, first row, last row of the last range
    // that gave text; -1 when none.
    int maDernierePlage[4] = {-1, -1, -1, -1};
    bool doitRelire = true;
    std::uint8_t monMode = kModeRien;
    // First column, last column, first row, last row of the used range,
    // narrowed to the selection; -1 at first.
    int mesBornes[4] = {-1, -1, -1, -1};
    bool estDansCorrection = false;
    bool estCelluleTropLongue = false;
    bool estModeCorrecteur = true;
    // A copy of the item the tools work on.
    std::optional<ObjetExcel> monObjetCourant;
    // Selection start, selection end and document end of the mode left.
    std::int32_t mesPositionsCorrecteur[3] = {0, 0, 0};
    std::int32_t mesPositionsOutils[3] = {0, 0, 0};
    UtilSystemEvents* monUtil = nullptr;
};

// The request server's entry of the spreadsheet program ('XCEL', kind 20):
// the object-model generation takes the versions 300 to 399 and is known by
// its active sheet's name («workbook!sheet»), the macro generation the
// versions 1200 to 1299 and the request's title; an agent of that name is
// found again, else one is made for the process.
void EnregistreFamilleExcel();
