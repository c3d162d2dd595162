/*
 * Gives a corrector or a tool access to the text of the suite's current writer document. The
 * constructor attaches to the document, notes the user's change recording, turns it off and starts
 * listening; it builds no model. InitPourCorrecteur or InitPourOutils then picks the mode, on
 * which DonneBloc and SelectionneIntervalle depend. In corrector mode positions are converted
 * through the model that ReinitialiseTexteur builds, while in tools mode the view is asked for its
 * selection at each call. Some methods turn failures into kEchecTexteur; others let
 * ExceptionInterface or the suite's exceptions through.
 */
#include "hostplugins/bureautique/TexteurOpenOffice2_Writer.h"

#include <algorithm>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XDispatchHelper.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/text/XEndnotesSupplier.hpp>
#include <com/sun/star/text/XFootnotesSupplier.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextFramesSupplier.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include "base/text/UniCaractere.h"
#include "hostplugins/bureautique/ExceptionInterface.h"
#include "hostplugins/bureautique/Positions.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

// Each anchor is converted to a position just before its note goes in, so the notes inserted
// earlier are already counted. A null collection places nothing.
void PlaceNotes(Texte& modele, const Reference<com::sun::star::container::XIndexAccess>& notes)
{
    if (!notes.is()) return;
    for (sal_Int32 i = 0; i < notes->getCount(); ++i) {
        Reference<text::XFootnote> note(notes->getByIndex(i), UNO_QUERY);
        Reference<text::XTextContent> contenu(note, UNO_QUERY);
        // An entry that is not a footnote with an anchor is passed over, so it does not make the
        // whole model fail.
        if (!contenu.is()) continue;
        std::int32_t longueur = 0;
        modele.InsereNote(modele.DonnePosition(contenu->getAnchor()), note, longueur, nullptr, true);
    }
}

// The string's first or last unit is a letter or a digit, and the string
// has no white space at either end.
bool MotSeul(const rtl::OUString& s, bool premier)
{
    // The empty test comes first because both index expressions need at least one unit. One end is
    // enough to check: the caller grows its range step by step, so inner units were checked when
    // they stood at the end. With premier true, "chat" passes while " chat" and "'chat" do not.
    if (s.isEmpty() || s.trim() != s) return false;
    return UniCaractere::EstAlphaNumerique(premier ? s[0] : s[s.getLength() - 1]);
}

}  // namespace

TexteurOpenOffice2_Writer::TexteurOpenOffice2_Writer(const Reference<uno::XComponentContext>& contexte,
                                                     std::int32_t classeHote)
    : InterfaceTexteurOpenOffice2(classeHote), monContexte(contexte)
{
    // With a null context the texteur has no document, and DocEstMort answers true.
    if (contexte.is()) {
        bool suiviTouche = false;
        // Recording and the display of tracked changes are the user's: a
        // texteur that will not exist gives them back.
        const auto abandonne = [&] {
            // The destructor does not run for a constructor that throws, so the setting has to be
            // given back here. Failures of the restoration are swallowed so that kEchecTexteur is
            // still what the caller receives.
            if (!suiviTouche) return;
            try {
                RestaureSuiviModifications();
            } catch (...) {
            }
        };
        try {
            monGestionnaireServices = contexte->getServiceManager();
            DocumentHote doc = AtteinsDocument(contexte);
            monBureau = doc.bureau;
            monCadreFenetre = doc.cadre;
            maFenetre = doc.fenetre;
            monControleur = doc.controleur;
            monModele = doc.modele;
            monDocument.set(monModele, UNO_QUERY);
            if (!monDocument.is()) throw ExceptionInterface("XTextDocument");
            // The user's setting has to be read before it is turned off; read afterwards, it would
            // be the false written here and nothing would be restored later.
            LisEnregistrementModifications();
            // Set before the call because RegleSuiviModifications can fail after turning the
            // recording off but before hiding the changes, and that first half must be undone too.
            suiviTouche = true;
            DesactiveSuiviModifications();
            monTexteUno = monDocument->getText();
            if (!monTexteUno.is()) throw ExceptionInterface("XText");
            monModifiable.set(monModele, UNO_QUERY);
            if (!monModifiable.is()) throw ExceptionInterface("XModifiable");
            // Listening starts after the recording has been switched, so this texteur's own change
            // of the property is not reported to it as a change of the document.
            EcouteModifications(monModele);
        } catch (const ExceptionInterface&) {
            monErreur = 3;
            abandonne();
            throw kEchecTexteur;
        } catch (const uno::Exception&) {
            monErreur = 1;
            abandonne();
            throw kEchecTexteur;
        } catch (...) {
            abandonne();
            throw kEchecTexteur;
        }
    }
    // The three flags are read at each build of the model, which therefore takes in footnotes,
    // endnotes and frames. The mode stays kSansMode until one of the Init methods sets it.
    monInitialisation = true;
    monAvecNotes = monAvecNotesDeFin = monAvecCadres = true;
}

TexteurOpenOffice2_Writer::~TexteurOpenOffice2_Writer()
{
    // A dead document is left alone. The two steps have separate try blocks: a failure to stop
    // listening must not keep the user's recording from being restored, and no exception may leave
    // a destructor.
    if (!DocEstMort()) {
        try {
            CesseDEcouter(monModele);
        } catch (...) {
        }
        try {
            RestaureSuiviModifications();
        } catch (...) {
        }
    }
    monTexte.reset();
}

// Uses nothing but its arguments, so a model can be built without a texteur. A missing supplier
// interface raises ExceptionInterface only when that kind of element was asked for.
std::unique_ptr<Texte> TexteurOpenOffice2_Writer::ConstruisModele(const Reference<text::XTextDocument>& document,
                                                                  bool avecNotes, bool avecNotesDeFin, bool avecCadres)
{
    if (!document.is()) throw ExceptionInterface("XTextDocument");
    auto modele = std::make_unique<Texte>(document->getText(), 0);
    if (avecNotes) {
        Reference<text::XFootnotesSupplier> notes(document, UNO_QUERY);
        if (!notes.is()) throw ExceptionInterface("XFootnotesSupplier");
        PlaceNotes(*modele, notes->getFootnotes());
    }
    if (avecNotesDeFin) {
        Reference<text::XEndnotesSupplier> notes(document, UNO_QUERY);
        if (!notes.is()) throw ExceptionInterface("XEndnotesSupplier");
        PlaceNotes(*modele, notes->getEndnotes());
    }
    if (avecCadres) {
        Reference<text::XTextFramesSupplier> fournisseur(document, UNO_QUERY);
        if (!fournisseur.is()) throw ExceptionInterface("XTextFramesSupplier");
        Reference<com::sun::star::container::XNameAccess> cadres = fournisseur->getTextFrames();
        if (cadres.is())
            for (const rtl::OUString& nom : cadres->getElementNames()) {
                Reference<text::XTextFrame> cadre(cadres->getByName(nom), UNO_QUERY);
                if (!cadre.is()) continue;
                std::int32_t longueur = 0;
                // The position is asked for once the notes and the earlier frames are in the
                // model, since each insertion can move what comes after it.
                modele->InsereCadre(modele->DonnePosition(cadre->getAnchor()), cadre, longueur);
            }
    }
    return modele;
}

void TexteurOpenOffice2_Writer::ReinitialiseTexteur(std::int32_t)
{
    // The old model goes first: when the new one cannot be built, the
    // texteur has none until a later build succeeds.
    monTexte.reset();
    // Taken before the document is read and handed to MarqueLu only once the build has succeeded:
    // a build that throws marks nothing as read.
    const std::int32_t compte = CompteAvantLecture();
    monTexte = ConstruisModele(monDocument, monAvecNotes, monAvecNotesDeFin, monAvecCadres);
    MarqueLu(compte);
}

void TexteurOpenOffice2_Writer::InitPourCorrecteur()
{
    monMode = kModeCorrecteur;
}

bool TexteurOpenOffice2_Writer::SynchronisePositions()
{
    // Tools mode got its positions from InitPourOutils and has no model to bring up to date.
    if (monMode != kModeCorrecteur) return true;
    DesactiveSuiviModifications();
    // Has to come before the selection is converted: positions computed on a model that is then
    // rebuilt would not match the new one.
    VerifieModifications();
    std::int32_t debut = 0, fin = 0;
    try {
        // The selection is asked for once, for both its ends.
        Reference<text::XTextRange> plage;
        const bool selection = DonnePlageSelectionnee(plage);
        debut = DonnePosSelection(selection ? plage : nullptr, true);
        fin = DonnePosSelection(selection ? plage : nullptr, false);
    } catch (...) {
        throw kEchecTexteur;
    }
    // The end of the text and both ends of the selection are handed over together, so they all
    // refer to the same state of the model.
    PrendsPositions(monTexte ? monTexte->Fin() : 0, debut, fin);
    return true;
}

bool TexteurOpenOffice2_Writer::DonnePlageSelectionnee(Reference<text::XTextRange>& plage)
{
    // Cleared here and again on failure, so that a caller does not go on with a range from an
    // earlier call.
    plage.clear();
    try {
        Reference<com::sun::star::view::XSelectionSupplier> fournisseur(monControleur, UNO_QUERY);
        if (!fournisseur.is()) throw ExceptionInterface("XSelectionSupplier");
        Reference<com::sun::star::container::XIndexAccess> selection(fournisseur->getSelection(), UNO_QUERY);
        // A selection that is not an indexed list counts as a failure, not as an empty selection.
        // The exception raised here is caught below and leaves as kEchecTexteur.
        if (!selection.is()) throw ExceptionInterface("XIndexAccess");
        if (selection->getCount() == 0) return false;
        plage.set(selection->getByIndex(0), UNO_QUERY);
        if (!plage.is()) throw ExceptionInterface("XTextRange");
        return true;
    } catch (...) {
        plage.clear();
        throw kEchecTexteur;
    }
}

std::int32_t TexteurOpenOffice2_Writer::DonnePosSelection(const Reference<text::XTextRange>& plage, bool debut)
{
    // Tested before the model, so that nothing selected gives 0 even when there is no model; a
    // real range without a model gives -1.
    if (!plage.is()) return 0;
    if (!monTexte) return -1;
    try {
        return monTexte->DonnePosition(debut ? plage->getStart() : plage->getEnd());
    } catch (...) {
        throw kEchecTexteur;
    }
}

void TexteurOpenOffice2_Writer::Selectionne(const Reference<text::XTextRange>& plage)
{
    Reference<com::sun::star::view::XSelectionSupplier> fournisseur(monControleur, UNO_QUERY);
    if (!fournisseur.is()) throw ExceptionInterface("XSelectionSupplier");
    fournisseur->select(uno::Any(plage));
}

void TexteurOpenOffice2_Writer::InitPourOutils()
{
    Reference<text::XTextRange> plage;
    // Leaving here keeps the previous mode and positions, since they are set only at the end.
    if (!DonnePlageSelectionnee(plage)) return;
    std::int32_t n = plage->getString().getLength();
    // An empty range is a caret. It is widened to the word around it in the view itself, then read
    // again, because later calls start from the view's selection.
    if (n == 0) {
        SelectionneMotCourant();
        if (!DonnePlageSelectionnee(plage)) return;
        n = plage->getString().getLength();
    }
    monDebutSelection = 0;
    maFinSelection = n;
    monMode = kModeOutils;
    // Keeps the end of the document past the end of the selection: for "maison", n is 6, the
    // selection runs from 0 to 6 and maFinDoc is at least 7.
    maFinDoc = std::max(n + 1, maFinDoc);
}

// Walks left from the caret to the start of the word, then right to its end, and selects the
// result. In "le chat dort" with the caret at 5, the left walk accepts "h" and "ch", refuses " ch"
// and collapses at 3; the right walk accepts up to "chat", refuses "chat " and selects 3 to 7.
// Between two spaces both walks refuse their first step and the selection stays empty.
void TexteurOpenOffice2_Writer::SelectionneMotCourant()
{
    Reference<com::sun::star::view::XSelectionSupplier> fournisseur(monControleur, UNO_QUERY);
    if (!fournisseur.is()) throw ExceptionInterface("XSelectionSupplier");
    Reference<text::XTextRange> plage;
    if (!DonnePlageSelectionnee(plage)) return;
    Reference<text::XText> texte = plage->getText();
    // The cursor comes from the text that holds the selection, which need not be the body: a text
    // only makes cursors for ranges of its own.
    Reference<text::XTextCursor> curseur = texte->createTextCursorByRange(plage->getStart());
    // Leftwards while the word holds letters and digits only.
    while (curseur->goLeft(1, true)) {
        if (!MotSeul(curseur->getString(), true)) {
            // Takes back the one step that brought in a unit foreign to the word.
            curseur->goRight(1, true);
            break;
        }
    }
    curseur->collapseToStart();
    // Remembers the last range accepted, empty at first, because the walk to the right only learns
    // that it went too far after the step.
    Reference<text::XTextCursor> retenu = texte->createTextCursorByRange(curseur->getStart());
    // Rightwards, the longest extension that stays a word.
    bool bloque = false;
    while (!bloque) {
        if (!curseur->goRight(1, true)) {
            bloque = true;
            break;
        }
        if (!MotSeul(curseur->getString(), false)) break;
        retenu->gotoRange(curseur->getStart(), false);
        retenu->gotoRange(curseur->getEnd(), true);
    }
    // When the walk was stopped by the end of the text, the cursor already stands on the last
    // accepted range; otherwise it is one step too far and goes back to the remembered one.
    if (!bloque) {
        curseur->gotoRange(retenu->getStart(), false);
        curseur->gotoRange(retenu->getEnd(), true);
    }
    Selectionne(Reference<text::XTextRange>(curseur, UNO_QUERY));
}

UniChar* TexteurOpenOffice2_Writer::DonneBloc(std::int32_t de, std::int32_t a)
{
    // The model's UTF-16 units are copied by length into a new string. In corrector mode without a
    // model, the block falls through to the empty one at the end.
    if (monMode == kModeCorrecteur && monTexte) {
        std::u16string s;
        monTexte->DonneTexte(s, de, a);
        return bur::Tampon(
            rtl::OUString(reinterpret_cast<const sal_Unicode*>(s.data()), static_cast<sal_Int32>(s.size())));
    }
    // The positions are not used in this mode: the block is the whole selected range.
    if (monMode == kModeOutils) {
        Reference<text::XTextRange> plage;
        if (DonnePlageSelectionnee(plage)) return bur::Tampon(plage->getString());
    }
    return bur::Tampon(rtl::OUString());
}

UniChaine TexteurOpenOffice2_Writer::DonneSelection()
{
    // Does not depend on the mode or the model, and any failure reads as an empty selection.
    try {
        Reference<text::XTextRange> plage;
        if (!DonnePlageSelectionnee(plage)) return UniChaine();
        const rtl::OUString s = plage->getString();
        return UniChaine(reinterpret_cast<const UniChar*>(s.getStr()), s.getLength());
    } catch (...) {
        return UniChaine();
    }
}

void TexteurOpenOffice2_Writer::LibereTampon(UniChar* tampon)
{
    // Takes back the buffers DonneBloc gives out; only memory from new[] may come here, or null,
    // which does nothing.
    delete[] tampon;
}

bool TexteurOpenOffice2_Writer::PeutCorriger(std::int32_t de, std::int32_t a, const UniChar* texte)
{
    if (!monTexte || texte == nullptr) return false;
    // The text given is what the caller believes stands there now, not the replacement. If it
    // expects "chat" and the range holds "chats", the answer is false and the positions can no
    // longer be relied on.
    Reference<text::XTextCursor> plage = monTexte->DonnePlage(de, a);
    return plage.is() && plage->getString() == bur::DeTampon(texte);
}

std::int32_t TexteurOpenOffice2_Writer::CorrigeDansTexteur(std::int32_t de, std::int32_t a, std::int32_t delta,
                                                           const UniChar* texte, std::int32_t)
{
    if (!monTexte) return 0;
    // The correction runs inside EcrisSaCorrection, which receives what Corrige returns; the
    // caller gets 0 with or without a model.
    EcrisSaCorrection([&] { return monTexte->Corrige(de, a, delta, texte); });
    return 0;
}

std::int32_t TexteurOpenOffice2_Writer::DonnePosFinBoite(std::int32_t position)
{
    return monTexte ? monTexte->DonnePosFinBoite(position) : -1;
}

void TexteurOpenOffice2_Writer::SelectionneIntervalle(std::int32_t de, std::int32_t a)
{
    Reference<com::sun::star::view::XSelectionSupplier> fournisseur(monControleur, UNO_QUERY);
    if (!fournisseur.is()) throw ExceptionInterface("XSelectionSupplier");
    Reference<text::XTextRange> plage;
    if (monMode == kModeCorrecteur) {
        if (monTexte) plage.set(monTexte->DonneCurseurPourSelection(de, a), UNO_QUERY);
    } else if (monMode == kModeOutils) {
        Reference<text::XTextRange> selection;
        if (!DonnePlageSelectionnee(selection)) return;
        Reference<text::XTextCursor> curseur = selection->getText()->createTextCursorByRange(selection->getStart());
        // Both positions count from the start of the current selection: for 3 and 7 the cursor
        // first moves 3 units without selecting, then extends over 4.
        if (de > 0) bur::AvanceCurseur(curseur, de, false);
        bur::AvanceCurseur(curseur, a - de, true);
        plage.set(curseur, UNO_QUERY);
    }
    fournisseur->select(uno::Any(plage));
}

void TexteurOpenOffice2_Writer::SelectionneApresRemplace(std::int32_t position)
{
    Reference<com::sun::star::view::XSelectionSupplier> fournisseur(monControleur, UNO_QUERY);
    if (!fournisseur.is()) throw ExceptionInterface("XSelectionSupplier");
    Reference<text::XTextRange> selection;
    if (!DonnePlageSelectionnee(selection)) return;
    Reference<text::XTextCursor> curseur = selection->getText()->createTextCursorByRange(selection->getStart());
    // Starts from the selection's beginning and extends backwards, so what gets selected is the
    // text just before it.
    bur::ReculeCurseur(curseur, position, true);
    fournisseur->select(uno::Any(Reference<text::XTextRange>(curseur, UNO_QUERY)));
}

void TexteurOpenOffice2_Writer::RemplaceMot(const UniChar* texte)
{
    try {
        Reference<text::XTextRange> plage;
        // Works on the view's first selected range in any mode; nothing selected means nothing
        // replaced.
        if (!DonnePlageSelectionnee(plage)) return;
        plage->setString(bur::DeTampon(texte));
    } catch (...) {
        throw kEchecTexteur;
    }
}

void TexteurOpenOffice2_Writer::RetourneAuTexteur()
{
    if (!maFenetre.is()) throw ExceptionInterface("XTopWindow");
    maFenetre->toFront();
}

bool TexteurOpenOffice2_Writer::DocEstMort()
{
    try {
        const std::int32_t classe = ClasseHote();
        // For these host classes the question also brings the window to the front, and a window
        // that fails to come counts as a dead document.
        if (((classe >= 5 && classe <= 7) || classe == 9) && maFenetre.is()) maFenetre->toFront();
        // Asking for the text is the actual probe: a closed document typically throws here, and
        // the catch turns that into true.
        return !monDocument.is() || !monDocument->getText().is();
    } catch (...) {
        return true;
    }
}

void TexteurOpenOffice2_Writer::Suspends()
{
    // Lasts until the next SynchronisePositions in corrector mode, which turns the recording off
    // again.
    RestaureSuiviModifications();
}

UniChar* TexteurOpenOffice2_Writer::DonneTitreDoc(std::int32_t& longueur)
{
    try {
        return TitreDuModele(monModele, longueur);
    } catch (...) {
        // The length is reset so that the caller is not left with a partial value next to the
        // failure.
        longueur = 0;
        throw kEchecTexteur;
    }
}

bool TexteurOpenOffice2_Writer::PermetsRetourDeCharriot()
{
    // A writer text takes a paragraph end typed into a correction.
    return true;
}

std::int32_t TexteurOpenOffice2_Writer::TailleBlocDeTexte()
{
    return kTailleBlocTexte;
}

void TexteurOpenOffice2_Writer::RompsLienTexteur() {}

std::int32_t TexteurOpenOffice2_Writer::DonneIdDocument()
{
    return IdDocument();
}

void TexteurOpenOffice2_Writer::LisEnregistrementModifications()
{
    Reference<com::sun::star::beans::XPropertySet> proprietes(monDocument, UNO_QUERY);
    if (!proprietes.is()) throw ExceptionInterface("XPropertySet");
    bool enregistre = false;
    // A value that is not a boolean leaves the member at false, and nothing will then be restored.
    if (proprietes->getPropertyValue("RecordChanges") >>= enregistre) monEnregistrementInitial = enregistre;
}

void TexteurOpenOffice2_Writer::DesactiveSuiviModifications()
{
    RegleSuiviModifications(false);
}

void TexteurOpenOffice2_Writer::RestaureSuiviModifications()
{
    // Recording is turned on only when it was on at construction, so a user who worked without it
    // does not find it enabled.
    if (!monDocument.is() || !monEnregistrementInitial) return;
    RegleSuiviModifications(true);
}

void TexteurOpenOffice2_Writer::RegleSuiviModifications(bool actif)
{
    Reference<com::sun::star::beans::XPropertySet> proprietes(monDocument, UNO_QUERY);
    if (!proprietes.is()) throw ExceptionInterface("XPropertySet");
    // Set only when it differs: the suite tells a change of the property to
    // the document's listeners, which would ask for a rebuild.
    bool enregistre = !actif;
    // The variable starts as the opposite of the wanted value, so a property that cannot be read
    // as a boolean counts as different and is written.
    proprietes->getPropertyValue("RecordChanges") >>= enregistre;
    if (enregistre != actif) proprietes->setPropertyValue("RecordChanges", uno::Any(actif));
    // Hiding again what this texteur hid is not dispatched: a dispatch
    // goes through the frame and costs more than the rest of a
    // synchronisation. (The document tells no state of its own for the
    // command; its "ShowChanges" does not follow it.)
    if (!actif && monSuiviCacheParNous && !enregistre) return;
    // Hiding gets here the first time, after a restoration, or when the recording was found on
    // again; showing always gets here.
    Reference<com::sun::star::frame::XDispatchHelper> aide;
    if (monGestionnaireServices.is())
        aide.set(monGestionnaireServices->createInstanceWithContext("com.sun.star.frame.DispatchHelper", monContexte),
                 UNO_QUERY);
    if (!aide.is()) throw ExceptionInterface("XDispatchHelper");
    Reference<com::sun::star::frame::XDispatchProvider> fournisseur(monCadreFenetre, UNO_QUERY);
    if (!fournisseur.is()) throw ExceptionInterface("XDispatchProvider");
    uno::Sequence<com::sun::star::beans::PropertyValue> arguments(1);
    arguments[0].Name = "ShowTrackedChanges";
    arguments[0].Value <<= actif;
    aide->executeDispatch(fournisseur, ".uno:ShowTrackedChanges", "", 0, arguments);
    // Updated only after the dispatch has returned, so one that throws leaves the flag as it was.
    monSuiviCacheParNous = !actif;
}
