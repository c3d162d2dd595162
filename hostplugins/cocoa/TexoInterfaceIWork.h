#pragma once
// Serves a page-layout program's document (word processor, presentation or
// spreadsheet) as one text: the boxes to correct in order (flowing text,
// headers, shapes, tables, slide placeholders, sheet tables), each
// non-empty box of n positions followed by one separator position (read as
// "\r"), empty boxes taking none. Each message goes to the current box's
// adapter with positions made relative to the box; a box to select or
// change is first brought to the front (its page, slide or sheet) and its
// view made the editing target.
//
// The box list is built by makeShadowDocument (before each command) from
// the selection when there is one, else from the whole document, and is
// extended by selectionStart when the selected box is not in it.
//
// Main thread only (the host's).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "connectors/core/TexoProtoTexteur.h"
#include "hostplugins/cocoa/DocumentMiseEnPage.h"

class TexoInterfaceIWork : public TexoProtoTexteur {
public:
    // A box of the list: a text box's or a table's controller, or a search
    // position standing for its services.
    struct Boite {
        std::shared_ptr<PositionRechercheMiseEnPage> position;
        std::shared_ptr<ControleurTexteMiseEnPage> texte;
        std::shared_ptr<ControleurTableMiseEnPage> table;
        // The same box: the same services (a position of another kind of
        // box: the same position).
        bool MemeBoite(const Boite& autre) const;
    };

    // initWithID: the document of the key window (null: shut down).
    explicit TexoInterfaceIWork(std::shared_ptr<DocumentMiseEnPage> document);
    ~TexoInterfaceIWork() override;

    // Told once, when the adapter shuts down.
    void setQuandArrete(std::function<void()> f) { mDelegate = std::move(f); }

    // Builds the box list.
    void makeShadowDocument();
    // Whether the whole document is to be corrected (nothing selected).
    bool useEntireDocument();
    // A box's length in its positions.
    static std::int32_t LongueurBoite(const Boite& boite);

    std::int32_t textLength() override;
    bool selectionStart(std::int32_t& debut, std::int32_t& fin) override;
    bool textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte) override;
    bool selectTextRangeFrom(std::int32_t debut, std::int32_t fin) override;
    bool replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8) override;
    bool makeSelectionVisible() override;
    bool bringWindowToFront() override;
    bool bringAppToFront() override { return bringWindowToFront(); }
    void texteurMeurt() override { shutdown(); }
    std::int32_t posFinBoite(std::int32_t position) override;
    void initPourCorrecteur() override { invocationPourCorrecteur = true; }

    // Tells the delegate, then releases the document, the box adapter and
    // the list (once).
    void shutdown();
    bool EstArrete() const { return mID == nullptr; }
    const std::vector<Boite>& Boites() const { return mCtrls; }

private:
    // The adapter of the box holding `position` (its box becomes the
    // current one); null when no box holds it or it has no adapter. With
    // activation its page, slide or sheet is brought to the front.
    // `longueurs`, when given, are the boxes' lengths measured once for a
    // whole message (a reading goes over many boxes).
    TexoProtoTexteur* textObjForPos(std::int32_t position, bool activerPage,
                                    const std::vector<std::int32_t>* longueurs = nullptr);
    void AjouteCandidats(const std::vector<std::shared_ptr<ObjetTexteMiseEnPage>>& objets);
    void AjoutePosition(const std::shared_ptr<PositionRechercheMiseEnPage>& position);
    void AjouteControleur(const std::shared_ptr<ControleurTexteMiseEnPage>& controleur, int profondeur = 0);
    void AjouteTable(const std::shared_ptr<ControleurTableMiseEnPage>& table);
    bool DansLaListe(const Boite& boite) const;
    // The range's end cut to the current box (its separator excluded).
    std::int32_t FinDansBoite(std::int32_t fin) const;

    std::shared_ptr<DocumentMiseEnPage> mID;
    std::function<void()> mDelegate;
    std::vector<Boite> mCtrls;
    bool internalSelectionSignificant = false;
    bool invocationPourCorrecteur = false;
    std::ptrdiff_t mCurCtrl = -1;
    std::unique_ptr<TexoProtoTexteur> mIFCtrl;
    std::shared_ptr<PageMiseEnPage> maDiapositiveAMontrer;
    std::uint32_t mBoxOffset = 0;
    std::uint32_t mBoxEndOffset = 0;
    bool mDerniereBoite = false;
};
