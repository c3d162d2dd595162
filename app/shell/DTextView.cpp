/*
 * Edits text held as UTF-8 in a shared storage, while the selection and the delegate's ranges
 * count UTF-16 units; Octet and OctetDeUnite convert between the two. An edit runs in a fixed
 * order: shouldChangeTextInRange asks the delegate and keeps a snapshot, replaceCharactersInRange
 * changes the storage, MetsSelection places the caret, and didChangeText registers the undo and
 * tells the delegate. keyDown turns keys into delegate commands, caret moves or such edits. A mark
 * pairing a unit with its byte spares long scans when successive edits are close together.
 */
#include "app/shell/DTextView.h"

#include <algorithm>

#include "app/shell/DAlerteTranslucide.h"
#include "app/shell/DPanneauRecherche.h"
#include "base/text/UniCaractere.h"
#include "base/text/UniChaine.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/ui/ConversionRTF.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/PressePapiers.h"

DelegueTexte::~DelegueTexte() = default;

namespace {

std::u16string EnUnites(const std::string& utf8)
{
    return std::u16string(UniChaine(utf8, UniChaine::kCodageUTF8).Vue());
}

std::string EnUtf8(const std::u16string& unites)
{
    if (unites.empty()) return {};
    return UniChaine(unites.data(), static_cast<int>(unites.size())).PreteCString(UniChaine::kCodageUTF8);
}

// The UTF-16 units of the UTF-8 sequence that begins with this byte.
int UnitesDeSequence(unsigned char octet)
{
    // Only four-byte sequences encode characters above U+FFFF, which take a surrogate pair in
    // UTF-16.
    return octet >= 0xF0 ? 2 : 1;
}

int LongueurSequence(unsigned char octet)
{
    if (octet < 0x80) return 1;
    if (octet >= 0xF0) return 4;
    if (octet >= 0xE0) return 3;
    if (octet >= 0xC0) return 2;
    // A stray continuation byte counts as one, so that a scan over malformed text still advances.
    return 1;
}

}  // namespace

long OctetDeUnite(const std::string& utf8, std::int32_t unite)
{
    return OctetDeUnite(utf8, unite, 0, 0);
}

// The starting byte and unit must name the same place. In "aé😀b" unit 4 is byte 7: 1 byte for a, 2
// for é and 4 for the emoji. Unit 3, inside the pair, also gives 7, since sequences are stepped
// over whole.
long OctetDeUnite(const std::string& utf8, std::int32_t unite, long depuisOctet, std::int32_t depuisUnite)
{
    long octet = depuisOctet;
    const long taille = static_cast<long>(utf8.size());
    for (std::int32_t u = depuisUnite; u < unite && octet < taille;) {
        const auto o = static_cast<unsigned char>(utf8[static_cast<size_t>(octet)]);
        u += UnitesDeSequence(o);
        octet += LongueurSequence(o);
    }
    // A sequence cut short at the end may carry the count past the text, so the result is held to
    // its size.
    return octet < taille ? octet : taille;
}

DTextView::DTextView(plat::ui::Rect cadre)
    : plat::ui::Vue(cadre, "textview"), monStockage(std::make_shared<plat::ui::StockageTexte>())
{
    ObserveStockage();
}

void DTextView::MetsStockage(std::shared_ptr<plat::ui::StockageTexte> stockage)
{
    if (!stockage) return;
    monStockage = std::move(stockage);
    // A new mark, because the old one describes the old storage. That storage's observer holds
    // only a weak pointer, which expires here, so its later edits cannot disturb the new mark. It
    // must be replaced before ObserveStockage copies it.
    monRepere = std::make_shared<RepereUnite>();
    ObserveStockage();
}

void DTextView::ObserveStockage()
{
    std::weak_ptr<RepereUnite> repere = monRepere;
    monStockage->AjouteObservateur([repere](long debut, long, long) {
        // An edit at or after the mark leaves the bytes before it unchanged, so the mark still
        // holds; one that begins earlier resets it.
        if (auto r = repere.lock(); r && debut < r->octet) *r = RepereUnite{};
    });
}

// Gives the byte of a unit, starting from the mark or from the beginning, whichever is nearer. It
// does not move the mark to the result; replaceCharactersInRange does that.
long DTextView::Octet(std::int32_t unite)
{
    const std::string& utf8 = monStockage->Texte();
    RepereUnite& r = *monRepere;
    if (r.octet > static_cast<long>(utf8.size())) r = RepereUnite{};
    if (unite >= r.unite) return OctetDeUnite(utf8, unite, r.octet, r.unite);
    // Backwards from the mark when it is nearer than the start.
    if (unite < r.unite - unite) return OctetDeUnite(utf8, unite);
    long octet = r.octet;
    std::int32_t u = r.unite;
    while (u > unite && octet > 0) {
        long debutSequence = octet - 1;
        // Steps back over continuation bytes (10xxxxxx) to the lead byte, which tells how many
        // units the sequence takes.
        while (debutSequence > 0 &&
               (static_cast<unsigned char>(utf8[static_cast<size_t>(debutSequence)]) & 0xC0) == 0x80)
            --debutSequence;
        u -= UnitesDeSequence(static_cast<unsigned char>(utf8[static_cast<size_t>(debutSequence)]));
        octet = debutSequence;
    }
    // A unit inside a surrogate pair counts on from its sequence's start.
    return u < unite ? OctetDeUnite(utf8, unite, octet, u) : octet;
}

std::u16string DTextView::Texte() const
{
    return EnUnites(monStockage->Texte());
}

std::int32_t DTextView::Longueur() const
{
    // Counts units from the lead bytes alone, without converting the text: "aé😀" gives 1 + 1 + 2 =
    // 4.
    std::int32_t n = 0;
    for (unsigned char o : monStockage->Texte())
        if ((o & 0xC0) != 0x80) n += UnitesDeSequence(o);
    return n;
}

void DTextView::MetsSelection(std::int32_t debut, std::int32_t longueur)
{
    // Stored as given, without a check against the text. Tape, Efface and DeplaceCurseur bring the
    // values into range before using them.
    monDebut = debut;
    maLongueur = longueur;
}

std::u16string DTextView::TexteSelectionne() const
{
    const std::u16string texte = Texte();
    // substr throws when the start lies past the end, hence the test; a length that runs too far
    // is cut by substr itself.
    if (monDebut < 0 || maLongueur <= 0 || static_cast<size_t>(monDebut) >= texte.size()) return {};
    return texte.substr(static_cast<size_t>(monDebut), static_cast<size_t>(maLongueur));
}

namespace {

// The length of the line end at a byte of a UTF-8 text (CR LF, CR, LF,
// U+2028, U+2029), 0 when none starts there.
size_t FinDeLigneA(const std::string& t, size_t i)
{
    if (t[i] == '\r') return i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 1;
    if (t[i] == '\n') return 1;
    if (static_cast<unsigned char>(t[i]) == 0xE2 && i + 2 < t.size() && static_cast<unsigned char>(t[i + 1]) == 0x80 &&
        (static_cast<unsigned char>(t[i + 2]) == 0xA8 || static_cast<unsigned char>(t[i + 2]) == 0xA9))
        return 3;
    return 0;
}

}  // namespace

std::string DTextView::AvecFinsDeLigneLF(const std::string& utf8)
{
    std::string lf;
    lf.reserve(utf8.size());
    // Advances by whole line ends, so "a\r\nb" gives "a\nb" with one LF, not two. Copying other
    // bytes singly keeps UTF-8 intact, as no continuation byte can be taken for the start of a
    // line end.
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = FinDeLigneA(utf8, i);
        if (n == 0) {
            lf += utf8[i++];
        } else {
            lf += '\n';
            i += n;
        }
    }
    return lf;
}

bool DTextView::copy()
{
    const long debut = DebutSelectionOctets();
    const long longueur = LongueurSelectionOctets();
    // Leaves before the pasteboard is touched, so an empty selection keeps its earlier contents.
    if (maLongueur <= 0 || longueur <= 0) return false;
    plat::ui::TexteAttribue riche = monStockage->TexteAvecAttributs().SousTexte(debut, longueur);
    // The rich text's line ends, from the end so that the positions before
    // stay.
    const std::string brut = riche.Texte();
    // The scan reads brut, a copy that stays fixed while riche shrinks. In "a\r\nb" the LF at 2 is
    // passed over, then the CR at 1 has length 2 and both become one LF.
    for (size_t i = brut.size(); i-- > 0;) {
        const size_t n = FinDeLigneA(brut, i);
        if (n == 0 || (n == 1 && brut[i] == '\n')) continue;
        // (A CR LF pair is met at its LF first, which stays until its CR.)
        riche.Remplace(static_cast<long>(i), static_cast<long>(n), std::string("\n"));
    }
    plat::ui::PressePapiers& pb = plat::ui::PressePapiers::General();
    // The types are declared before their data is set, the plain text first and then the RTF.
    pb.DeclareTypes({plat::ui::PressePapiers::kTypeTexte, plat::ui::PressePapiers::kTypeRTF});
    pb.MetsDonnees(plat::ui::PressePapiers::kTypeTexte, AvecFinsDeLigneLF(brut));
    pb.MetsDonnees(plat::ui::PressePapiers::kTypeRTF, plat::ui::ConversionRTF::Ecris(riche));
    return true;
}

bool DTextView::shouldChangeTextInRange(std::int32_t debut, std::int32_t longueur, const std::u16string& texte)
{
    // The delegate is asked before the snapshot, so a refused change leaves nothing to undo.
    if (monDelegue != nullptr && !monDelegue->shouldChangeTextInRange(debut, longueur, texte)) return false;
    // Only the first call before didChangeText takes the snapshot; several replacements announced
    // once are thus undone together, back to the text and selection before the first.
    if (!monAvant) {
        monAvant = monStockage->TexteAvecAttributs();
        monDebutAvant = monDebut;
        maLongueurAvant = maLongueur;
    }
    return true;
}

// Swaps the whole text and the selection for the saved ones, and registers the opposite swap so
// that the step can itself be reversed. The delegate is told afterwards but not asked for
// permission.
void DTextView::Restaure(const plat::ui::TexteAttribue& texte, std::int32_t debut, std::int32_t longueur)
{
    const plat::ui::TexteAttribue actuel = monStockage->TexteAvecAttributs();
    const std::int32_t debutActuel = monDebut, longueurActuelle = maLongueur;
    monStockage->Remplace(0, static_cast<long>(monStockage->Texte().size()), texte);
    MetsSelection(debut, longueur);
    monUndo.EnregistreAction(this, [this, actuel, debutActuel, longueurActuelle](plat::GestionnaireAnnulations&) {
        Restaure(actuel, debutActuel, longueurActuelle);
    });
    ++monNbAnnonces;
    if (monDelegue != nullptr) monDelegue->textDidChange();
}

// Changes the storage only. Selection, undo and delegate are left to the caller, which must call
// shouldChangeTextInRange before and didChangeText after. Negative values count as 0, and a range
// past the end stops at the end.
void DTextView::replaceCharactersInRange(std::int32_t debut, std::int32_t longueur, const std::u16string& texte)
{
    const std::string& utf8 = monStockage->Texte();
    const std::int32_t premier = debut < 0 ? 0 : debut;
    const long de = Octet(premier);
    // Counts on from the first byte found instead of scanning the text again.
    const long a = OctetDeUnite(utf8, premier + (longueur < 0 ? 0 : longueur), de, premier);
    monStockage->Remplace(de, a - de, EnUtf8(texte));
    // The start of the edit is still where it was.
    if (de < static_cast<long>(monStockage->Texte().size())) *monRepere = RepereUnite{premier, de};
}

void DTextView::didChangeText()
{
    if (monAvant) {
        plat::ui::TexteAttribue avant = std::move(*monAvant);
        // Moving out the value leaves the optional engaged; without the reset the next edit would
        // take no snapshot of its own.
        monAvant.reset();
        const std::int32_t debut = monDebutAvant, longueur = maLongueurAvant;
        monUndo.EnregistreAction(
            this, [this, avant, debut, longueur](plat::GestionnaireAnnulations&) { Restaure(avant, debut, longueur); });
    }
    // The change is counted and announced even when no snapshot was taken, though there is then no
    // undo step.
    ++monNbAnnonces;
    if (monDelegue != nullptr) monDelegue->textDidChange();
}

// Picks the quote from the character before it. After a space a double quote gives «, after a
// letter »; a single one after the l of "l'eau" gives ’, which serves as the apostrophe.
char16_t DTextView::GuillemetPour(char16_t tape, bool debutTexte, char16_t precedent)
{
    const bool doubles = tape == u'"';
    const char16_t ouvrant = doubles ? u'\u00ab' : u'\u2018';
    const char16_t fermant = doubles ? u'\u00bb' : u'\u2019';
    if (debutTexte) return ouvrant;
    switch (precedent) {
        case u'(':
        case u'<':
        case u'[':
        case u'{':
        case u'\u00ab':
        case u'\u3008':
        case u'\u300a':
        case 0: return ouvrant;
        default: break;
    }
    // A quote of the other kind just after an opening one opens in turn, as a double quote typed
    // after ‘.
    if ((precedent == u'\u2018' && doubles) || (precedent == u'\u201c' && !doubles)) return ouvrant;
    return UniCaractere::EstBlanc(precedent) || precedent == u'\t' ? ouvrant : fermant;
}

// Replaces the selection with the text and leaves the caret behind it; returns false, with nothing
// changed, when the delegate refuses.
bool DTextView::Tape(const std::u16string& texte)
{
    std::int32_t debut = monDebut < 0 ? 0 : monDebut;
    std::int32_t longueur = maLongueur < 0 ? 0 : maLongueur;
    const std::int32_t n = Longueur();
    if (debut > n) debut = n;
    // With 5 units and a selection of 3 from unit 4, the length becomes 1.
    if (debut + longueur > n) longueur = n - debut;
    if (!shouldChangeTextInRange(debut, longueur, texte)) return false;
    replaceCharactersInRange(debut, longueur, texte);
    // The caret is placed before didChangeText, so the delegate already finds it after the new
    // text when it is told.
    MetsSelection(debut + static_cast<std::int32_t>(texte.size()), 0);
    didChangeText();
    return true;
}

bool DTextView::TapeTexte(const std::string& utf8)
{
    // An empty text leaves the selection in place instead of deleting it.
    if (utf8.empty()) return true;
    return Tape(EnUnites(utf8));
}

namespace {

// The UTF-16 units of a byte range's start.
std::int32_t UnitesAvant(const std::string& utf8, long octet)
{
    std::int32_t n = 0;
    const long fin = std::min<long>(octet, static_cast<long>(utf8.size()));
    for (long i = 0; i < fin; ++i) {
        const auto o = static_cast<unsigned char>(utf8[static_cast<size_t>(i)]);
        // Counts lead bytes, so an offset inside a sequence includes the whole character: byte 2
        // of "é😀" gives 1, byte 3 already gives 3.
        if ((o & 0xC0) != 0x80) n += UnitesDeSequence(o);
    }
    return n;
}

}  // namespace

long DTextView::DebutSelectionOctets() const
{
    return OctetDeUnite(monStockage->Texte(), monDebut < 0 ? 0 : monDebut);
}

long DTextView::LongueurSelectionOctets() const
{
    const std::string& utf8 = monStockage->Texte();
    const std::int32_t debut = monDebut < 0 ? 0 : monDebut;
    const long de = OctetDeUnite(utf8, debut);
    return OctetDeUnite(utf8, debut + (maLongueur < 0 ? 0 : maLongueur), de, debut) - de;
}

void DTextView::MetsSelectionOctets(long debut, long longueur)
{
    const std::string& utf8 = monStockage->Texte();
    // Byte 1 with length 2 in "aéb" becomes unit 1 with length 1. Negative values count as 0.
    const std::int32_t d = UnitesAvant(utf8, std::max(0L, debut));
    MetsSelection(d, UnitesAvant(utf8, std::max(0L, debut) + std::max(0L, longueur)) - d);
}

std::vector<plat::ui::FragmentLigne> DTextView::Lignes() const
{
    return plat::ui::GeometrieTexte::Installee().FragmentsLignes(monStockage->Texte(), maPolice,
                                                                 LargeurConteneur(Limites()));
}

void DTextView::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    const std::string& texte = monStockage->Texte();
    // The lines are laid out again at each drawing. Their rectangles are shifted by the margin
    // before being compared with the area to redraw.
    for (const plat::ui::FragmentLigne& l : Lignes()) {
        const plat::ui::Rect r{l.rect.x + maMarge.largeur, l.rect.y + maMarge.hauteur, l.rect.largeur, l.rect.hauteur};
        if (l.longueur <= 0 || r.y + r.hauteur <= rect.y || r.y >= rect.y + rect.hauteur) continue;
        // Each line is drawn in one piece, in the foreground colour found at its first byte, or in
        // black if none is set there.
        const auto& premier = monStockage->AttributsA(l.debut).Attributs();
        c.DessineTexte(texte.substr(static_cast<size_t>(l.debut), static_cast<size_t>(l.longueur)), r, maPolice,
                       premier.premierPlan.value_or(plat::ui::Couleur::Noir()));
    }
}

// Deletes the selection if there is one, otherwise the character before or after the caret.
// Returns false at the edge of the text or when the delegate refuses.
bool DTextView::Efface(bool enArriere)
{
    std::int32_t debut = monDebut < 0 ? 0 : monDebut;
    std::int32_t longueur = maLongueur < 0 ? 0 : maLongueur;
    const std::int32_t n = Longueur();
    if (debut > n) debut = n;
    if (debut + longueur > n) longueur = n - debut;
    if (longueur == 0) {
        // One character, a surrogate pair whole.
        const std::u16string texte = Texte();
        auto haute = [&](std::int32_t i) {
            return texte[static_cast<size_t>(i)] >= 0xD800 && texte[static_cast<size_t>(i)] < 0xDC00;
        };
        auto basse = [&](std::int32_t i) {
            return texte[static_cast<size_t>(i)] >= 0xDC00 && texte[static_cast<size_t>(i)] < 0xE000;
        };
        if (enArriere) {
            if (debut == 0) return false;
            // In "a😀" with the caret at 3, units 2 and 1 are a low and a high surrogate, so 2
            // units go and the caret lands at 1. Removing a single one would leave half a pair.
            longueur = debut >= 2 && basse(debut - 1) && haute(debut - 2) ? 2 : 1;
            debut -= longueur;
        } else {
            if (debut >= n) return false;
            longueur = debut + 1 < n && haute(debut) && basse(debut + 1) ? 2 : 1;
        }
    }
    if (!shouldChangeTextInRange(debut, longueur, std::u16string())) return false;
    replaceCharactersInRange(debut, longueur, std::u16string());
    MetsSelection(debut, 0);
    didChangeText();
    return true;
}

// Left and Home move the start of the selection, Right and End its end. Without etend the other
// bound follows and a caret remains; with it that bound stays. Returns false for a key it does not
// know.
bool DTextView::DeplaceCurseur(const std::string& touche, bool etend)
{
    const std::u16string texte = Texte();
    const auto n = static_cast<std::int32_t>(texte.size());
    std::int32_t debut = std::clamp<std::int32_t>(monDebut, 0, n);
    std::int32_t fin = std::clamp<std::int32_t>(monDebut + std::max(0, maLongueur), debut, n);
    auto basse = [&](std::int32_t i) {
        return i > 0 && i < n && texte[static_cast<size_t>(i)] >= 0xDC00 && texte[static_cast<size_t>(i)] < 0xE000;
    };
    if (touche == plat::ui::kToucheGauche) {
        // Without etend, a selection collapses to its left end and the caret goes no further.
        if (!etend && fin > debut) {
            fin = debut;
        } else if (debut > 0) {
            debut -= basse(debut - 1) ? 2 : 1;
            if (!etend) fin = debut;
        }
    } else if (touche == plat::ui::kToucheDroite) {
        if (!etend && fin > debut) {
            debut = fin;
        } else if (fin < n) {
            // A low surrogate just after the next unit means a pair, which is crossed in one step;
            // at the end of the text basse gives false.
            fin += basse(fin + 1) ? 2 : 1;
            if (!etend) debut = fin;
        }
    } else if (touche == plat::ui::kToucheDebut) {
        while (debut > 0 && texte[static_cast<size_t>(debut) - 1] != u'\n') --debut;
        if (!etend) fin = debut;
    } else if (touche == plat::ui::kToucheFin) {
        while (fin < n && texte[static_cast<size_t>(fin)] != u'\n') ++fin;
        if (!etend) debut = fin;
    } else {
        return false;
    }
    MetsSelection(debut, fin - debut);
    return true;
}

bool DTextView::keyDown(const plat::ui::EvenementClavier& evenement)
{
    // Command keys are key equivalents, never text: the delegate's
    // ("performKeyEquivalent:") when it takes them.
    if ((evenement.modificateurs & plat::ui::kModCommande) != 0)
        return monDelegue != nullptr && monDelegue->doCommandBySelector("performKeyEquivalent:", evenement);
    const std::string& nom = evenement.caracteres;
    if (nom == "\x7f" || nom == "Delete") {
        const bool arriere = nom == "\x7f";
        if (monDelegue != nullptr &&
            monDelegue->doCommandBySelector(arriere ? "deleteBackward:" : "deleteForward:", evenement))
            return true;
        // The key counts as handled even when there was nothing to delete or the delegate refused.
        Efface(arriere);
        return true;
    }
    // A function key's name: the delegate's command, else the caret moved
    // by a character or to its paragraph's ends (the model's lines); the
    // vertical arrows and Escape are the caller's (a toolkit moves the
    // caret over its own lines).
    static const struct {
        const char* touche;
        const char* commande;
    } kFonctions[] = {
        {plat::ui::kToucheGauche, "moveLeft:"},
        {plat::ui::kToucheDroite, "moveRight:"},
        {plat::ui::kToucheHaut, "moveUp:"},
        {plat::ui::kToucheBas, "moveDown:"},
        {plat::ui::kToucheDebut, "moveToBeginningOfLine:"},
        {plat::ui::kToucheFin, "moveToEndOfLine:"},
        {"Escape", "cancelOperation:"},
    };
    for (const auto& f : kFonctions)
        if (nom == f.touche) {
            if (monDelegue != nullptr && monDelegue->doCommandBySelector(f.commande, evenement)) return true;
            // The vertical arrows and Escape give false here, as DeplaceCurseur has no case for
            // them.
            return DeplaceCurseur(nom, (evenement.modificateurs & plat::ui::kModMajuscule) != 0);
        }
    std::u16string caracteres = EnUnites(nom);
    if (caracteres.empty()) return false;
    const char16_t premier = caracteres[0];
    if (premier == u'"' || premier == u'\'') {
        // Smart quotes are on unless the preference says otherwise; without preferences or without
        // a value they stay on. Control held down keeps the straight quote.
        const bool actives = mesPrefs == nullptr || mesPrefs->DonneBooleen("smartQuotes").value_or(true);
        if (actives && (evenement.modificateurs & plat::ui::kModControle) == 0) {
            const std::u16string texte = Texte();
            const bool debutTexte = monDebut <= 0;
            // For a selection this is the character before it, as the quote replaces the rest. A
            // start past the end of the text gives 0, hence an opening quote.
            const char16_t precedent = debutTexte || static_cast<size_t>(monDebut) > texte.size()
                                           ? 0
                                           : texte[static_cast<size_t>(monDebut) - 1];
            caracteres = std::u16string(1, GuillemetPour(premier, debutTexte, precedent));
        }
        Tape(caracteres);
        return true;
    }
    // CR, LF and U+0003 all insert a single LF when the delegate does not take the command.
    if (premier == u'\r' || premier == u'\n' || premier == u'\x03') {
        if (monDelegue != nullptr && monDelegue->doCommandBySelector("insertNewline:", evenement)) return true;
        Tape(u"\n");
        return true;
    }
    Tape(caracteres);
    return true;
}

void DTextView::magnifyWithEvent(double magnification)
{
    if (monDelegue != nullptr) monDelegue->gesteZoom(magnification);
}

void DTextView::actionPanneauRecherche(long tag, const std::function<void(DTextView&)>& rechercheTexte)
{
    DPanneauRecherche& panneau = DPanneauRecherche::panneauRecherche();
    // The shared panel loses its client and closes before the text's own search is started.
    panneau.initialisePourClient(nullptr);
    panneau.Ferme();
    const std::int32_t debut = monDebut, longueur = maLongueur;
    if (rechercheTexte) rechercheTexte(*this);
    // Tags 2 and 3 are the panel's next and previous. The callback reports nothing, so an
    // unchanged selection is what counts as not found.
    if ((tag == 2 || tag == 3) && debut == monDebut && longueur == maLongueur)
        DAlerteTranslucide::AlerteAvecTitre("Introuvable", "", "", static_cast<plat::ui::Vue*>(this), true);
}
