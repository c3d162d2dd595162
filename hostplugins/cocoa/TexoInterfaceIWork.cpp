/*
 * Serves the boxes of a page-layout document as one continuous text. makeShadowDocument fills the
 * box list, from the selection when there is one, otherwise from the whole document. The methods
 * that read, select or replace then go through textObjForPos, which turns a position in the whole
 * into a box, its adapter and the box's offset. A box with text takes its length plus one position
 * for a separator; an empty one takes none. The offsets describe the last lookup only, so they
 * must be used before the next one. Once shutdown has released the document, requests on the text
 * fail.
 */
#include "hostplugins/cocoa/TexoInterfaceIWork.h"

#include <algorithm>

#include "hostplugins/cocoa/TexoInterfaceSFTTableController.h"
#include "hostplugins/cocoa/TexoInterfaceSFWPController.h"

namespace {

// Attachments inside attachments are followed this deep at most (a host
// whose shapes hold each other would otherwise never end).
constexpr int kProfondeurAttachements = 16;

// The position must not be null; callers check it first. The box keeps the position beside its
// controller, because the page is later read from it or set on it.
TexoInterfaceIWork::Boite BoiteDePosition(const std::shared_ptr<PositionRechercheMiseEnPage>& p)
{
    return {p, p->servicesTexte(), p->servicesTable()};
}

}  // namespace

// Controllers decide identity when there is one: two different positions in the same text or table
// are the same box. Positions are compared only when neither box has a controller.
bool TexoInterfaceIWork::Boite::MemeBoite(const Boite& autre) const
{
    if (texte || table) return texte == autre.texte && table == autre.table;
    return !autre.texte && !autre.table && position == autre.position;
}

TexoInterfaceIWork::TexoInterfaceIWork(std::shared_ptr<DocumentMiseEnPage> document) : mID(std::move(document)) {}

TexoInterfaceIWork::~TexoInterfaceIWork()
{
    try {
        shutdown();
    } catch (...) {
    }
}

// Runs its work once: the released document marks the end, and a second call returns at once.
void TexoInterfaceIWork::shutdown()
{
    if (!mID) return;
    if (mDelegate) {
        // The delegate is moved out before it is called, so a call to shutdown from inside it
        // cannot run it again.
        auto d = std::move(mDelegate);
        mDelegate = nullptr;
        d();
    }
    mID.reset();
    mIFCtrl.reset();
    mCtrls.clear();
    mCurCtrl = -1;
    maDiapositiveAMontrer.reset();
}

// The positions a box offers, without its separator. Zero makes the box invisible to the position
// arithmetic, though it stays in the list.
std::int32_t TexoInterfaceIWork::LongueurBoite(const Boite& boite)
{
    if (boite.texte) {
        StockageMiseEnPage* stockage = boite.texte->storage();
        if (stockage == nullptr) return 0;
        std::int32_t n = 0;
        if (!stockage->lengthWithoutInstructionalText(n)) n = stockage->characterCount();
        std::int64_t l = std::max(n, 0);
        // An excluded range counts as a single position whatever its length: 20 characters with
        // one excluded range of 5 give 20 - 4 = 16. This must agree with the positions the text
        // adapter uses.
        for (const PlageMiseEnPage& e : TexoInterfaceSFWPController::sortedExcludedRangesForStorage(*stockage))
            l -= e.length - 1;
        return static_cast<std::int32_t>(std::max<std::int64_t>(l, 0));
    }
    if (boite.table) return TexoInterfaceSFTTableController::LongueurTable(*boite.table);
    return 0;
}

bool TexoInterfaceIWork::DansLaListe(const Boite& boite) const
{
    return std::any_of(mCtrls.begin(), mCtrls.end(), [&](const Boite& b) { return b.MemeBoite(boite); });
}

void TexoInterfaceIWork::AjoutePosition(const std::shared_ptr<PositionRechercheMiseEnPage>& position)
{
    if (!position) return;
    Boite b = BoiteDePosition(position);
    if (DansLaListe(b)) return;
    mCtrls.push_back(std::move(b));
}

// Adds a text box, then the boxes anchored in it, so that they follow it in the list. When the
// document works with search positions, those it gives for the controller are added instead and
// attachments are not followed here.
void TexoInterfaceIWork::AjouteControleur(const std::shared_ptr<ControleurTexteMiseEnPage>& controleur, int profondeur)
{
    if (!controleur) return;
    if (mID->aPositionsRecherche()) {
        for (const auto& p : mID->positionsDe(controleur)) AjoutePosition(p);
        return;
    }
    Boite b{nullptr, controleur, nullptr};
    // Tested before the descent: a controller already listed is not descended into again, which
    // ends a cycle of the same objects. The depth limit covers a host that hands out new objects
    // each time.
    if (DansLaListe(b)) return;
    mCtrls.push_back(std::move(b));
    if (profondeur >= kProfondeurAttachements) return;
    for (const auto& c : controleur->controleursDesAttachements()) AjouteControleur(c, profondeur + 1);
}

void TexoInterfaceIWork::AjouteTable(const std::shared_ptr<ControleurTableMiseEnPage>& table)
{
    if (!table) return;
    Boite b{nullptr, nullptr, table};
    if (DansLaListe(b)) return;
    mCtrls.push_back(std::move(b));
}

// Each object is added under the first form it answers to, tried in this order; the storages'
// controllers are the last resort. Null objects are skipped.
void TexoInterfaceIWork::AjouteCandidats(const std::vector<std::shared_ptr<ObjetTexteMiseEnPage>>& objets)
{
    for (const auto& o : objets) {
        if (!o) continue;
        if (auto p = o->commePosition())
            AjoutePosition(p);
        else if (auto c = o->commeControleur())
            AjouteControleur(c);
        else if (auto s = o->controleurDeSonTexte())
            AjouteControleur(s);
        else if (auto t = o->tableController())
            AjouteTable(t);
        else
            for (const auto& cs : o->controleursDesStockages()) AjouteControleur(cs);
    }
}

// Rebuilds the box list from nothing, stopping at the first source that applies. The adapter and
// the current index are dropped with the old list, since the index would otherwise designate a box
// of the new one. An exception leaves whatever was listed so far.
void TexoInterfaceIWork::makeShadowDocument()
{
    try {
        if (!mID) return;
        mCtrls.clear();
        mIFCtrl.reset();
        mCurCtrl = -1;
        maDiapositiveAMontrer.reset();
        mBoxOffset = mBoxEndOffset = 0;
        mDerniereBoite = false;

        // The selection first: the active position, the selected positions,
        // the edited text view, the texts to inspect.
        std::vector<std::shared_ptr<PositionRechercheMiseEnPage>> positions;
        if (auto active = mID->activeSearchPosition()) {
            AjoutePosition(active);
            return;
        }
        if (mID->allSelectedSearchPositions(positions) && !positions.empty()) {
            for (const auto& p : positions) AjoutePosition(p);
            return;
        }
        if (auto c = mID->controleurDuRepondeur()) {
            // The text being edited has a real selection or caret, so selectionStart must report
            // it and not fall back to the start of the box.
            internalSelectionSignificant = true;
            AjouteControleur(c);
            return;
        }
        const auto aInspecter = mID->textsToInspect();
        if (!aInspecter.empty()) {
            AjouteCandidats(aInspecter);
            // Objects that yielded no box do not count as a selection: the whole document is
            // listed instead.
            if (!mCtrls.empty()) return;
        }

        // The whole document.
        switch (mID->genre()) {
            case GenreDocumentMiseEnPage::TraitementDeTexte: AjouteCandidats(mID->toutesLesBoites()); break;
            case GenreDocumentMiseEnPage::Presentation:
                for (const auto& diapo : mID->diapositives()) {
                    if (!diapo) continue;
                    auto textes = mID->positionsDeDiapositive(diapo);
                    for (auto it = textes.rbegin(); it != textes.rend(); ++it)
                        if (!*it || !mID->texteVisible(**it, *diapo)) textes.erase(std::next(it).base());
                    for (const auto& p : textes) {
                        // Recorded now because textObjForPos searches for a page only when the
                        // position has none.
                        p->setPage(diapo);
                        AjoutePosition(p);
                    }
                }
                break;
            case GenreDocumentMiseEnPage::Tableur:
                for (const auto& feuille : mID->feuilles())
                    if (feuille)
                        for (const auto& p : mID->positionsDeFeuille(feuille)) AjoutePosition(p);
                break;
            case GenreDocumentMiseEnPage::Autre: break;
        }
    } catch (...) {
    }
}

// Tells whether nothing is selected, testing the sources without touching the box list. When the
// document answers allSelectedSearchPositions, that answer alone decides and the later sources are
// not consulted.
bool TexoInterfaceIWork::useEntireDocument()
{
    try {
        if (!mID) return false;
        if (mID->activeSearchPosition()) return false;
        std::vector<std::shared_ptr<PositionRechercheMiseEnPage>> positions;
        if (mID->allSelectedSearchPositions(positions)) return positions.empty();
        if (mID->repondeurDeSelection()) return false;
        return mID->textsToInspect().empty();
    } catch (...) {
        return false;
    }
}

// Finds the box holding a position and makes it current. With boxes of 5, 0 and 3 units, the first
// covers 0 to 5 and the third 6 to 9; position 5 is the first one's separator. The returned
// adapter belongs to this object and is destroyed when another box becomes current. A caller
// making several lookups may pass the lengths already measured.
TexoProtoTexteur* TexoInterfaceIWork::textObjForPos(std::int32_t position, bool activerPage,
                                                    const std::vector<std::int32_t>* longueurs)
{
    // Lengths that do not match the list one for one are ignored and measured again.
    if (longueurs != nullptr && longueurs->size() != mCtrls.size()) longueurs = nullptr;
    if (!mID || position < 0) return nullptr;
    mDerniereBoite = false;
    mBoxEndOffset = 0;
    std::ptrdiff_t trouvee = -1;
    for (std::size_t i = 0; i < mCtrls.size(); ++i) {
        const std::int32_t n = longueurs != nullptr ? (*longueurs)[i] : LongueurBoite(mCtrls[i]);
        if (n <= 0) continue;
        mBoxOffset = mBoxEndOffset;
        mBoxEndOffset += static_cast<std::uint32_t>(n) + 1;
        if (static_cast<std::uint32_t>(position) < mBoxEndOffset) {
            trouvee = static_cast<std::ptrdiff_t>(i);
            break;
        }
    }
    if (trouvee < 0) return nullptr;
    if (static_cast<std::size_t>(trouvee) + 1 == mCtrls.size()) mDerniereBoite = true;
    Boite& boite = mCtrls[static_cast<std::size_t>(trouvee)];
    // The adapter is kept while lookups stay in the same box, so makeSelectionVisible acts on the
    // box last used.
    if (trouvee != mCurCtrl) {
        mIFCtrl.reset();
        mCurCtrl = trouvee;
        maDiapositiveAMontrer.reset();
        if (boite.texte)
            mIFCtrl = std::make_unique<TexoInterfaceSFWPController>(boite.texte);
        else if (boite.table)
            mIFCtrl = std::make_unique<TexoInterfaceSFTTableController>(boite.table);
        // Where the box is shown: a position found without a page takes
        // the sheet or slide holding it; a slide is remembered to show.
        if (boite.position && !boite.position->page()) {
            if (auto page = mID->pageDeBoite(boite.texte, boite.table)) {
                boite.position->setPage(page);
                if (mID->genre() == GenreDocumentMiseEnPage::Presentation) maDiapositiveAMontrer = page;
            }
        } else if (!boite.position && mID->genre() == GenreDocumentMiseEnPage::Presentation) {
            maDiapositiveAMontrer = mID->pageDeBoite(boite.texte, boite.table);
        }
    }
    if (activerPage) {
        if (boite.position) {
            if (auto page = boite.position->page()) {
                // The position's own activation serves only when the page is not already in front
                // and the document could not bring it there.
                if (mID->activeWorkspace() != page && !mID->setActiveWorkspace(page)) boite.position->activatePage();
            } else {
                boite.position->activatePage();
            }
        }
        if (maDiapositiveAMontrer) mID->navigueVersDiapositive(maDiapositiveAMontrer);
    }
    return mIFCtrl.get();
}

// Limits an end to the box last found, just before its separator. For a first box of 5 units
// mBoxEndOffset is 6, so an end of 8 becomes 5.
std::int32_t TexoInterfaceIWork::FinDansBoite(std::int32_t fin) const
{
    return static_cast<std::int32_t>(std::min<std::int64_t>(fin, std::int64_t{mBoxEndOffset} - 1));
}

// The total counts a separator after the last box too: boxes of 5, 0 and 3 units give 6 + 4 = 10.
// It answers -1 without a document, on an exception, or when the canvas has left its window, which
// also shuts the adapter down.
std::int32_t TexoInterfaceIWork::textLength()
{
    try {
        if (!mID) return -1;
        if (!mID->canevasEnFenetre()) {
            shutdown();
            return -1;
        }
        std::int64_t total = 0;
        for (const Boite& b : mCtrls) {
            const std::int32_t n = LongueurBoite(b);
            if (n > 0) total += std::int64_t{n} + 1;
        }
        return static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
    } catch (...) {
        return -1;
    }
}

// Joins the parts of the range box by box, with a carriage return at each separator. With boxes of
// 5 and 3 units, 0 to 9 reads 0 to 5, adds the return, then reads 6 to 9: nine units. If a box
// fails or none holds the position, the text gathered so far is still returned with true.
bool TexoInterfaceIWork::textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte)
{
    texte.clear();
    try {
        if (!mID || debut < 0 || fin < debut) return false;
        std::vector<std::int32_t> longueurs;
        longueurs.reserve(mCtrls.size());
        // Measured once for the whole loop; otherwise each lookup would measure the boxes again
        // from the first.
        for (const Boite& b : mCtrls) longueurs.push_back(LongueurBoite(b));
        std::int64_t total = 0;
        for (std::int32_t n : longueurs)
            if (n > 0) total += std::int64_t{n} + 1;
        texte.reserve(static_cast<std::size_t>(std::min<std::int64_t>(fin - debut, total)));
        std::u16string part;
        std::int32_t pos = debut;
        while (pos < fin) {
            TexoProtoTexteur* boite = textObjForPos(pos, false, &longueurs);
            if (boite == nullptr) break;
            const std::int32_t finPart = std::max(FinDansBoite(fin), pos);
            if (!boite->textRangeFrom(pos - static_cast<std::int32_t>(mBoxOffset),
                                      finPart - static_cast<std::int32_t>(mBoxOffset), part))
                break;
            // Never more than the part asked for, whatever the box answers.
            part.resize(std::min<std::size_t>(part.size(), static_cast<std::size_t>(finPart - pos)));
            texte += part;
            // The separator is added only if the range goes beyond the box's text. A range
            // starting on a separator gives an empty part, then the return.
            if (finPart < fin) texte.push_back(u'\r');
            pos = static_cast<std::int32_t>(mBoxEndOffset);
        }
        return true;
    } catch (...) {
        texte.clear();
        return false;
    }
}

// The selection stays in the box where it starts: with a first box of 5 units, 2 to 8 selects 2 to
// 5.
bool TexoInterfaceIWork::selectTextRangeFrom(std::int32_t debut, std::int32_t fin)
{
    try {
        if (fin < debut) return false;
        TexoProtoTexteur* boite = textObjForPos(debut, true);
        if (boite == nullptr) return false;
        const Boite& b = mCtrls[static_cast<std::size_t>(mCurCtrl)];
        const std::int32_t d = debut - static_cast<std::int32_t>(mBoxOffset);
        // Done before the selection, with the offset inside the box, so that the box is the
        // editing target when its adapter selects.
        mID->rendCibleEdition(b.texte, b.table, d);
        return boite->selectTextRangeFrom(d,
                                          std::max(FinDansBoite(fin), debut) - static_cast<std::int32_t>(mBoxOffset));
    } catch (...) {
        return false;
    }
}

// Limited to the starting box like a selection, so a replacement never removes a separator.
// Lengths are not kept, so the next lookup measures the changed text.
bool TexoInterfaceIWork::replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8)
{
    try {
        if (fin < debut || texteUtf8 == nullptr) return false;
        TexoProtoTexteur* boite = textObjForPos(debut, true);
        if (boite == nullptr) return false;
        const std::int32_t o = static_cast<std::int32_t>(mBoxOffset);
        return boite->replaceTextRangeFrom(debut - o, std::max(FinDansBoite(fin), debut) - o, texteUtf8);
    } catch (...) {
        return false;
    }
}

bool TexoInterfaceIWork::makeSelectionVisible()
{
    try {
        return mIFCtrl != nullptr && mIFCtrl->makeSelectionVisible();
    } catch (...) {
        return false;
    }
}

bool TexoInterfaceIWork::bringWindowToFront()
{
    try {
        if (!mID) return false;
        if (!mID->canevasEnFenetre()) {
            shutdown();
            return false;
        }
        mID->amenePremierPlan();
        return true;
    } catch (...) {
        return false;
    }
}

// Gives the start of the following box: with boxes of 5 and 3 units, position 2 gives 6 and
// position 7 gives -1, being in the last box.
std::int32_t TexoInterfaceIWork::posFinBoite(std::int32_t position)
{
    try {
        // Every box that takes positions has an adapter: none means no box
        // holds the position.
        if (textObjForPos(position, false) == nullptr || mDerniereBoite) return -1;
        return static_cast<std::int32_t>(mBoxEndOffset);
    } catch (...) {
        return -1;
    }
}

// True with 0 and 0 means that no usable selection was found; false is kept for a missing document
// or an exception.
bool TexoInterfaceIWork::selectionStart(std::int32_t& debut, std::int32_t& fin)
{
    try {
        if (!mID) return false;
        debut = fin = 0;
        // 1. The selected box.
        Boite choisie;
        bool significative = true;
        if (auto active = mID->activeSearchPosition()) {
            choisie = BoiteDePosition(active);
        } else {
            // The first object that yields a box is taken; those that yield none are passed over.
            for (const auto& o : mID->textsToInspect()) {
                if (!o) continue;
                if (auto c = o->commeControleur()) {
                    choisie = {nullptr, c, nullptr};
                } else if (auto t = o->tableController()) {
                    auto p = t->activeSearchPosition();
                    if (!p) continue;
                    choisie = BoiteDePosition(p);
                } else if (o->estCadreTexte()) {
                    auto c = o->controleurDeSonTexte();
                    if (!c) continue;
                    choisie = {nullptr, c, nullptr};
                    // A selected frame, not a caret inside it: the first
                    // look for the corrector starts at the box's start.
                    if (invocationPourCorrecteur && !internalSelectionSignificant) {
                        // Set here so that the next call reports the selection inside the frame;
                        // only this one answers with the box's start.
                        internalSelectionSignificant = true;
                        significative = false;
                    }
                } else {
                    const auto stockages = o->controleursDesStockages();
                    if (stockages.empty() || !stockages.front()) continue;
                    choisie = {nullptr, stockages.front(), nullptr};
                    significative = false;
                }
                break;
            }
            if (!choisie.texte && !choisie.table && !choisie.position) return true;
        }
        // 2. The positions before it; a box not yet listed goes last.
        std::int64_t avant = 0;
        bool listee = false;
        for (const Boite& b : mCtrls) {
            if (b.MemeBoite(choisie)) {
                listee = true;
                break;
            }
            const std::int32_t n = LongueurBoite(b);
            if (n > 0) avant += std::int64_t{n} + 1;
        }
        // Added so that the lookup below can reach it, and it remains part of the served text
        // afterwards.
        if (!listee) mCtrls.push_back(choisie);
        // 3. Its selection, shifted by the box's start.
        TexoProtoTexteur* boite = textObjForPos(static_cast<std::int32_t>(avant), false);
        // An empty box takes no positions, so the lookup finds none or lands on the box after it.
        // The comparison keeps that other box's selection from being reported.
        if (boite == nullptr || !mCtrls[static_cast<std::size_t>(mCurCtrl)].MemeBoite(choisie)) return true;
        const std::int32_t o = static_cast<std::int32_t>(mBoxOffset);
        if (!significative) {
            debut = fin = o;
            return true;
        }
        std::int32_t d = 0, f = 0;
        if (!boite->selectionStart(d, f)) return true;
        debut = o + d;
        fin = o + f;
        return true;
    } catch (...) {
        debut = fin = 0;
        return false;
    }
}
