// The later agent's map of the corrected story, the reading of its
// segments into the local copy and the writing of corrections through it.
//
// Positions: host positions are the word processor's, in the story that
// holds a segment; copy positions count from 0 over the segments in list
// order. A segment's host bounds are `debut`/`fin` where it stands (its
// own text for the main text and fillers; the reference or the anchor for
// notes and frames) and `debut2`/`fin2` in its own story.

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/containers/Tas.h"
#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/CommandeWord.h"
#include "connectors/wordproc/TexteurWord.h"
#include "connectors/wordproc/TexteurWordCtrl.h"

using namespace word;

namespace {

// Stands for a host position that must be counted in the copy but never corrected. Code that finds
// it as the first character of an expected text, as SelectionneDansSegment does, treats the range
// as an object.
constexpr char16_t kObjet = 7;
constexpr char16_t kFinCellule = 17;
// Only compared with what the host answers, to decide whether a field's end already takes in its
// closing mark. The field steps then write kObjet over the mark, so corrections do not see it.
constexpr char16_t kFinChamp = 21;
// Removed from the copy's text in PeutCorriger before it is compared with the host's. A copy that
// holds it would otherwise be taken for changed text.
constexpr char16_t kCacheEcriture = 29;
// Nested fields are measured this deep, no deeper.
constexpr int kProfondeurChamps = 32;
// A find that keeps answering stops after this many matches.
constexpr int kMaxTrouves = 100000;

// The length goes with the pointer, so control characters in the text do not end it early. The
// cast relies on UniChar being 16 bits wide, like char16_t.
UniChaine DeUtf16(const std::u16string& t)
{
    return UniChaine(reinterpret_cast<const UniChar*>(t.data()), static_cast<int>(t.size()));
}

std::u16string U(const UniChaine& t)
{
    return std::u16string(t.Vue());
}

// A conversion that answers null becomes an empty name. The characters are copied into the string,
// so the result does not depend on how long the converted buffer lives.
std::string Utf8(const UniChaine& t)
{
    const char* c = t.PreteCString(UniChaine::kCodageUTF8);
    return c != nullptr ? c : "";
}

bool EstPiedOuEnTete(int32_t type)
{
    return type >= 6 && type <= 11;
}

// Frames, notes and comments come before the other segments at the same
// anchor; two frames by their own start.
bool AvantOrdreA(const ZoneWord& a, const ZoneWord& b)
{
    if (a.debut != b.debut) return a.debut < b.debut;
    if (a.type == 5 && b.type == 5) return a.debut2 < b.debut2;
    // Puts a frame before the text that starts at its anchor. With text [0, 10), a frame anchored
    // at 10 and text [10, 50), the copy runs text, frame, text. Equal segments answer false both
    // ways, and the sorts used here are stable, so they keep the order in which they were added.
    auto rang = [](const ZoneWord& z) { return z.type >= 2 && z.type <= 5 ? 0 : 1; };
    return rang(a) < rang(b);
}

// The order inside the notes' own story. The reference positions in `debut` follow the main text,
// so they cannot place a note beside its neighbours in the copy.
bool AvantOrdreB(const ZoneWord& a, const ZoneWord& b)
{
    return a.debut2 < b.debut2;
}

// The bounds of an object with a content range.
void LisBornes(const OperationsWord& o, int32_t& debut, int32_t& fin)
{
    // Each bound is read separately and stands at 0 on an error, so an object that does not answer
    // gives the empty range [0, 0). Callers must accept that, as well as bounds answered
    // backwards.
    debut = o.LisEntier(pDebutPlage);
    fin = o.LisEntier(pFinPlage);
}

// The selection as a range, for the commands that act on it.
PlageWord PlageSelection(const ObjetWord& selection)
{
    PlageWord p;
    p.Copie(selection);
    p.monOrigine = 1;
    return p;
}

// The element of a class named `nom` (UTF-8), the name sent as Unicode
// text so that a name outside the 8-bit character set is found as well.
void ElementNomme(const OperationsWord& conteneur, OSType classe, const std::string& nom, OperationsWord& sortie)
{
    // A failure to build the name or the specifier is not passed on: the element is left with an
    // empty specifier. Callers find out by testing for null what they read from it, as
    // DonnePlageCadre does.
    conteneur.PrepareSortie(sortie);
    try {
        AEDesc cle;
        UtilAE::CreeDescUniTexte(UniChaine(nom, UniChaine::kCodageUTF8), cle);
        UtilAE::CreeSpecNom(classe, cle, conteneur.DonneSpec(), sortie.DonneSpec());
    } catch (...) {
        sortie.DonneSpec().Vide();
    }
}

}  // namespace

// ---- The map

void TexteurWordCtrl::EntoureObjets(ListeZonesWord& carte, const std::vector<SectionCarte>& sections,
                                    const std::vector<ZoneWord>& objets, int32_t type, bool masqueProtegees)
{
    // A host range answered backwards stands as an empty one, a negative
    // position as 0.
    auto nouveau = [&](int32_t debut, int32_t fin, bool masque) {
        // The start is raised first, because the end is then held to it. A host answer of (-3, -5)
        // becomes [0, 0), and one of (20, 12) becomes [20, 20).
        debut = std::max(debut, 0);
        ZoneWord& z = carte.emplace_back();
        z.type = type;
        z.debut = debut;
        z.fin = std::max(fin, debut);
        z.longueur = z.fin - debut;
        z.saute = masque;
    };
    // First text position not yet covered by a segment. Sections and objects must both come in
    // ascending order, since they are walked once. Sections [0, 50) and [50, 80) with objects [10,
    // 11) and [30, 31) give [0, 10), [11, 30), [31, 50) and [50, 80): the objects' own positions
    // are left out, for the caller to fill.
    int32_t precedente = 0;
    size_t j = 0;
    for (const SectionCarte& s : sections) {
        const bool masque = masqueProtegees && s.protegee;
        // An object belongs to the section in which it ends. One at [48, 52) over a section end at
        // 50 leaves the first section whole as [0, 50), and the next section then starts its text
        // at 52.
        if (j >= objets.size() || s.fin < objets[j].fin) {
            nouveau(precedente, s.fin, masque);
        } else {
            // An object standing right at the section's start gets no empty segment before it.
            if (objets[j].debut > precedente) nouveau(precedente, objets[j].debut, masque);
            int32_t finObjet = objets[j].fin;
            ++j;
            while (j < objets.size() && objets[j].fin <= s.fin) {
                if (objets[j].debut > finObjet) nouveau(finObjet, objets[j].debut, masque);
                // An object nested in the one before must not pull the position back. After [10,
                // 20), an object [12, 15) leaves the next text starting at 20, not at 15.
                finObjet = std::max(finObjet, objets[j].fin);
                ++j;
            }
            // This segment is added even when it is empty, as when the last object ends exactly
            // where the section does. Code that walks the map must therefore accept segments of
            // length 0.
            nouveau(finObjet, s.fin, masque);
        }
        // A section whose bounds could not be read ends at 0. Keeping the larger value stops it
        // from making the next section cover the same text twice.
        precedente = std::max(precedente, s.fin);
    }
}

void TexteurWordCtrl::MasqueTexte(std::u16string& t, int32_t a, int32_t b, const std::list<PlageMasquee>& runs)
{
    // Offsets are bounded by the text's real size, not by b - a, since the host can give fewer
    // characters than the range has positions. The sums are made in 64 bits so that a start plus a
    // length cannot overflow.
    const auto n = static_cast<int32_t>(t.size());
    for (const PlageMasquee& r : runs) {
        const int64_t c = r.debut, d = r.longueur;
        int64_t de = 0, a2 = 0;
        if (c <= a && c + d >= b) {
            a2 = static_cast<int64_t>(b) - a;
        } else if (c < a) {
            // A run that begins before the range masks only what reaches into it. When it also
            // ends before the range the result is negative, and the clamp below turns it into
            // nothing to mask.
            a2 = c + d - a;
        } else {
            // A run inside the range: for a read of [100, 120) and a run of 4 at 105, offsets 5 to
            // 8 are masked. A run lying wholly after the range ends up with equal bounds and
            // changes nothing.
            de = c - a;
            a2 = std::min<int64_t>(c + d, b) - a;
        }
        de = std::clamp<int64_t>(de, 0, n);
        a2 = std::clamp<int64_t>(a2, de, n);
        std::fill(t.begin() + de, t.begin() + a2, kObjet);
    }
}

// Masked segments count like the others, because their characters stand in the copy too. Leaving
// them out would shift all the positions that follow them.
std::int32_t TexteurWordCtrl::DonneLongueurCarte() const
{
    std::int32_t n = 0;
    for (const ZoneWord& z : monPoolSegments) {
        n += z.longueur;
        if (z.insere && monTypeHistoire == 1) ++n;
    }
    return n;
}

// Builds the copy's layout for the story in monTypeHistoire. That value, monTypeVue,
// monDocumentFormulaire and the host references must be set before the call. A form document takes
// its own path and returns early; otherwise the story's text and frames are laid out first, then
// the notes. Every SegmentCarte pointer obtained earlier is dead afterwards.
void TexteurWordCtrl::ConstruisCarte()
{
    // Nothing of the old map survives: its segments, its per-segment
    // lists (keyed by the old segments' addresses), its frame texts.
    mesTextesCadres.clear();
    VideListesZones();
    monTasTextes->Vide();
    mesSegmentsPrincipal.clear();
    mesSegments2.clear();
    mesSegments3.clear();
    monPoolSegments.clear();
    // The shared part walks its zones through this pointer, so it must designate this pool before
    // any of its operations runs over the new map.
    mesZones = &monPoolSegments;
    mesSections.clear();

    const long nSections = maRefDocument.CompteElements(cW130);
    for (long i = 1; i <= nSections; ++i) {
        ObjetWord section;
        maRefDocument.DonneElement(cW130, i, section);
        PlageWord texte;
        section.DonnePlagePropriete(pPlageTexte, texte);
        SectionCarte s;
        s.noSection = static_cast<int32_t>(i);
        LisBornes(texte, s.debut, s.fin);
        s.longueur = s.fin - s.debut;
        // Protection counts only in a form document. In any other document the flag stays false,
        // so no text is masked because of its section.
        s.protegee = monDocumentFormulaire && section.LisBooleen(p1903);
        mesSections.push_back(s);
    }
    const auto type = static_cast<int32_t>(monTypeHistoire);
    // The host gave no sections: the main story is taken as a single one. DonneFinHistoire answers
    // the last position, hence the 1 added for an exclusive end. An answer of 119 gives the
    // section [0, 120).
    if (mesSections.empty() && type == 1) {
        SectionCarte s;
        s.fin = s.longueur = DonneFinHistoire(1) + 1;
        mesSections.push_back(s);
    }

    auto nouveau = [&](int32_t t, int32_t debut, int32_t fin) -> ZoneWord& {
        // A host range answered backwards stands as an empty one.
        ZoneWord& z = monPoolSegments.emplace_back();
        z.type = t;
        z.debut = debut;
        z.fin = std::max(fin, debut);
        z.longueur = z.fin - debut;
        return z;
    };

    auto entoure = [&](const std::vector<ZoneWord>& objets, int32_t t, bool masqueProtegees) {
        EntoureObjets(monPoolSegments, mesSections, objets, t, masqueProtegees);
    };

    // A form document: its text fields with a result, the text between
    // them (never read in a protected section).
    if (monDocumentFormulaire) {
        std::vector<ZoneWord> champs;
        const long n = maRefDocument.CompteElements(cW177);
        for (long i = 1; i <= n; ++i) {
            ObjetWord champ;
            maRefDocument.DonneElement(cW177, i, champ);
            // Only fields of kind 70 become segments, and below only those whose result is not
            // empty. The other ones stay inside the text segments that surround them.
            if (champ.LisEnumere(p2563) != 70) continue;
            const int32_t longueur = champ.LisTexte(p2580).Longueur();
            if (longueur <= 0) continue;
            PlageWord plage;
            champ.DonnePlagePropriete(pPlageTexte, plage);
            int32_t a = 0, b = 0;
            LisBornes(plage, a, b);
            ZoneWord z;
            // The field's rank in the document is its only link to the host. The later reads and
            // writes turn this name back into a number to find the field, so the map must be
            // rebuilt if form fields are added or removed.
            z.nom = std::to_string(i);
            z.type = plage.LisEnumere(p1545);
            // The bounds are counted back from the end of the field's range, whose last position
            // is left out. With a range [20, 32) and a result of 5 characters, the segment is [26,
            // 31), as long as the result itself.
            z.fin = b - 1;
            z.debut = std::min(z.fin, z.fin - longueur);
            z.longueur = z.fin - z.debut;
            champs.push_back(std::move(z));
        }
        // EntoureObjets walks the fields once in ascending order, so they must be sorted before
        // the call and not merely with the finished list.
        std::stable_sort(champs.begin(), champs.end(), AvantOrdreA);
        // The text between fields gets type 99 while a field keeps the story type the host
        // answers. LisTexteDansSegment relies on this difference to choose between the field's
        // result and a range of the document.
        entoure(champs, 99, true);
        for (ZoneWord& z : champs) monPoolSegments.push_back(std::move(z));
        monPoolSegments.sort(AvantOrdreA);
        return;
    }

    // Notes and comments enter this block only in view type 8, and then go on to the notes block
    // below as well. In the other views their text comes from that block alone.
    const bool principal = type == 1 || EstPiedOuEnTete(type) || ((type >= 2 && type <= 4) && monTypeVue == 8);
    if (principal) {
        // a. The text frames of the story.
        ObjetWord conteneur = maRefDocument;
        // Outside the main story the shapes are reached through the object the selection gives,
        // not through the document. The host's selection must therefore already stand in the story
        // being mapped.
        if (type != 1) maRefSelection.DonneObjetPropriete(p2944, conteneur);
        const int32_t typeSelection = maRefSelection.LisEnumere(p1545);
        std::vector<ZoneWord> cadres;
        if (typeSelection == type || !EstPiedOuEnTete(type)) {
            const long nFormes = conteneur.CompteElements(cForme);
            for (long i = 1; i <= nFormes; ++i) {
                ObjetWord forme;
                conteneur.DonneElement(cForme, i, forme);
                ObjetWord cadre;
                forme.DonneObjetPropriete(pW252, cadre);
                // DonnePlageCadre makes the same test later on. A shape kept here but refused
                // there would hold a place in the copy without ever giving text.
                if (cadre.EstNul() || !cadre.LisBooleen(p3349)) continue;
                PlageWord texte;
                cadre.DonnePlagePropriete(pPlageW122, texte, 2);
                ObjetWord ancre;
                forme.DonneObjetPropriete(p3310, ancre);
                ZoneWord z;
                // A frame's text is a story of frames whatever the host says
                // of it: read as another story, it would be taken for the
                // text at its anchor.
                z.type = 5;
                z.nom = Utf8(forme.LisTexte(pNom));
                // The story in which the anchor stands, not the frame's own. DonnePlageCadre uses
                // it to choose where to look for the shape, and ConvertisSelectionWord counts only
                // the frames anchored in the main text.
                z.localisation = ancre.LisEnumere(p1545);
                LisBornes(ancre, z.debut, z.fin);
                z.fin = std::max(z.fin, z.debut);
                z.longueur = std::max(0, texte.DonneLongueur());
                // The frame's own text is first numbered from 0. ChercheMasques replaces both
                // bounds with the positions the host answers once the frame is selected, so later
                // code must subtract the frame's start rather than assume 0.
                z.debut2 = 0;
                z.fin2 = z.longueur;
                cadres.push_back(std::move(z));
            }
            std::stable_sort(cadres.begin(), cadres.end(), AvantOrdreA);
        }
        // b. The story's own text around the frames' anchors.
        if (type == 1) {
            entoure(cadres, 1, false);
            monPoolSegments.sort(AvantOrdreA);
            // Holes between main-text segments (and before the first) are
            // never read.
            int32_t fin = 0;
            // An anchor at [10, 11) leaves that position uncovered between text [0, 10) and text
            // [11, 50). The holes are gathered first and added afterwards, because adding to the
            // list while walking it would make the loop visit its own additions.
            std::vector<std::pair<int32_t, int32_t>> trous;
            for (const ZoneWord& z : monPoolSegments) {
                if (z.debut > fin) trous.emplace_back(fin, z.debut);
                fin = std::max(fin, z.fin);
            }
            // The filler keeps the main text's type, so it moves with the text after a correction,
            // but being masked it is never read from the host or written.
            for (auto [a, b] : trous) nouveau(1, a, b).saute = true;
        } else {
            int32_t precedente = 0;
            for (const ZoneWord& c : cadres) {
                if (c.debut > precedente) nouveau(type, precedente, c.debut);
                precedente = std::max(precedente, c.fin);
            }
            // The last stretch is added even when nothing follows the last anchor. A story without
            // frames thus still has one segment, and an end answered too low gives an empty one.
            nouveau(type, precedente, std::max(precedente, DonneFinHistoire(type)));
            // A header's or footer's stretches stand in their own story:
            // both bounds say the same.
            for (ZoneWord& z : monPoolSegments) {
                if (z.type == type) {
                    z.debut2 = z.debut;
                    z.fin2 = z.fin;
                }
            }
        }
        for (ZoneWord& c : cadres) monPoolSegments.push_back(std::move(c));
        monPoolSegments.sort(AvantOrdreA);

        // c. What is never corrected: the ranges of the elements w198,
        // then w184, cut out of the segment they start in.
        for (OSType classe : {cW198, cW184}) {
            const long n = maRefDocument.CompteElements(classe);
            for (long i = 1; i <= n; ++i) {
                ObjetWord element;
                maRefDocument.DonneElement(classe, i, element);
                int32_t a = 0, b = 0;
                LisBornes(element, a, b);
                if (b <= a) continue;
                for (auto it = monPoolSegments.begin(); it != monPoolSegments.end(); ++it) {
                    // Looks for the segment that holds the element's first position. Frames and
                    // notes are passed over, because their `debut` and `fin` tell where they are
                    // anchored and not a stretch of text.
                    if (it->insere || it->type == 5 || a < it->debut || a >= it->fin) continue;
                    // Both copies are taken before the segment is changed, as each needs its
                    // original bounds. Cutting [30, 40) out of [0, 100) leaves [0, 30), the masked
                    // [30, 40) and [40, 100). The copies keep the `saute` flag, so pieces of an
                    // already masked segment stay masked.
                    ZoneWord avant = *it, apres = *it;
                    if (a > it->debut) {
                        avant.fin = a;
                        avant.longueur = a - avant.debut;
                        monPoolSegments.insert(it, avant);
                    }
                    if (b < it->fin) {
                        apres.debut = b;
                        apres.longueur = apres.fin - b;
                        monPoolSegments.insert(std::next(it), apres);
                    }
                    it->debut = a;
                    // An element that runs past the segment is masked only as far as the segment's
                    // end, so that no two segments cover the same host positions.
                    it->fin = std::min(b, it->fin);
                    it->longueur = it->fin - a;
                    it->saute = true;
                    break;
                }
            }
        }
        monPoolSegments.sort(AvantOrdreA);
    }

    // Notes and comments: each its own text, placed in the copy at its
    // position in its story; the gaps between them masked, so that copy
    // positions are the story's.
    if (type >= 2 && type <= 4) {
        const OSType classe = type == 2 ? cW156 : type == 3 ? cW157 : cMarque;
        const long n = maRefDocument.CompteElements(classe);
        for (long i = 1; i <= n; ++i) {
            ObjetWord element;
            maRefDocument.DonneElement(classe, i, element);
            PlageWord texte;
            element.DonnePlagePropriete(type == 4 ? pPlageMarque : pPlageTexte, texte);
            PlageWord reference;
            element.DonnePlagePropriete(pPlageReference, reference);
            ZoneWord z;
            // The number by which DonnePlageSegment fetches the element again. Comments take it
            // from another property than the two kinds of notes.
            z.nom = std::to_string(element.LisEntier(type == 4 ? p2352 : pIndex));
            // The story being corrected, whatever the host says of the
            // element's range (as for frames).
            z.type = type;
            z.localisation = 1;
            // Two pairs of bounds are kept: the reference in the text that calls the note, and the
            // note's text in its own story. Length and copy position come from the second pair.
            LisBornes(reference, z.debut, z.fin);
            LisBornes(texte, z.debut2, z.fin2);
            z.fin = std::max(z.fin, z.debut);
            z.fin2 = std::max(z.fin2, z.debut2);
            z.longueur = z.fin2 - z.debut2;
            ObjetWord section;
            texte.DonneElement(cW130, 1, section);
            z.noSection = section.EstNul() ? 1 : section.LisEntier(p1905);
            // Marks a segment that stands in a story of its own. The filler loop below places only
            // these, and CorrigeDansTexteur moves their `debut2` and `fin2` rather than their
            // reference.
            z.insere = true;
            monPoolSegments.push_back(std::move(z));
        }
        monPoolSegments.sort(AvantOrdreB);
        int32_t precedente = 0;
        for (auto it = monPoolSegments.begin(); it != monPoolSegments.end(); ++it) {
            // Notes at [2, 40) and [42, 90) get fillers [0, 2) and [40, 42). The lengths 2, 38, 2
            // and 48 then add up to 90, and copy position 42 is story position 42.
            if (!it->insere) continue;
            if (it->debut2 > precedente) {
                ZoneWord trou;
                trou.type = 4;
                trou.saute = true;
                trou.debut = trou.debut2 = precedente;
                trou.fin = trou.fin2 = it->debut2;
                trou.longueur = it->debut2 - precedente;
                trou.noSection = it->noSection;
                // The filler goes in before the current note, so the loop, which moves on from the
                // note, does not meet it.
                monPoolSegments.insert(it, trou);
            }
            precedente = std::max(precedente, it->fin2);
        }
        monPoolSegments.sort(AvantOrdreB);
    }
}

void TexteurWordCtrl::ConvertisSelectionWord(std::int32_t debutWord, std::int32_t finWord)
{
    // In this view the agent's selection is left as it was, without a conversion.
    if (monTypeVue == 8) return;
    const int32_t type = maRefSelection.LisEnumere(p1545);
    // Adds the length of what the copy inserts before a main-text position. With a frame of 12
    // characters anchored at 10, host position 25 becomes 37. The stop at the first segment
    // starting at or after the position needs the list sorted by `debut`, and it puts position 10
    // itself before the frame.
    auto principal = [&](int32_t p) {
        int32_t s = 0;
        for (const ZoneWord& z : monPoolSegments) {
            if (z.debut >= p) break;
            if (z.type >= 2 && z.type <= 5 && z.localisation == 1) s += z.longueur;
        }
        return p + s;
    };
    if (monDocumentFormulaire) {
        int32_t avant = 0;
        for (const ZoneWord& z : monPoolSegments) {
            // The shift is the segment's copy start less its host start. For a segment [26, 31)
            // that begins at 12 in the copy, host position 28 becomes 14. A selection that no
            // single segment holds keeps its host positions.
            if (z.debut <= debutWord && z.fin >= finWord) {
                debutWord += avant - z.debut;
                finWord += avant - z.debut;
                break;
            }
            avant += z.longueur;
        }
    } else if (type == 5) {
        // A selection inside a frame is brought to the start of the copy, without a position being
        // worked out in the frame.
        debutWord = finWord = 0;
    } else if (type == 1) {
        debutWord = principal(debutWord);
        finWord = principal(finWord);
    }
    monDebutSelection = debutWord;
    maFinSelection = finWord;
}

void TexteurWordCtrl::DonnePlageCadre(const SegmentCarte* segment, PlageWord& plage, int genre)
{
    // The range is emptied before anything else, so that each early return leaves a null range.
    // Callers test for that and need no error code.
    plage = PlageWord(maRefDocument.DonneCible());
    plage.DonneSpec().Vide();
    if (segment == nullptr) return;
    ObjetWord conteneur = maRefDocument;
    // The shapes of a header or footer are found only through the selection, which must then stand
    // in it. Other frames are looked up in the document.
    if (EstPiedOuEnTete(segment->localisation)) maRefSelection.DonneObjetPropriete(p2944, conteneur);
    ObjetWord forme;
    ElementNomme(conteneur, cForme, segment->nom, forme);
    ObjetWord cadre;
    forme.DonneObjetPropriete(pW252, cadre);
    if (cadre.EstNul() || !cadre.LisBooleen(p3349)) return;
    cadre.DonnePlagePropriete(pPlageW122, plage, genre);
}

void TexteurWordCtrl::DonnePlageSegment(const SegmentCarte* segment, PlageWord& plage)
{
    plage = PlageWord(maRefDocument.DonneCible());
    plage.DonneSpec().Vide();
    if (segment == nullptr) return;
    const long numero = std::atol(segment->nom.c_str());
    ObjetWord element;
    switch (segment->type) {
        // Asked as a reading, so the host range can start after the segment's first position when
        // that falls inside a field.
        case 1: CreePlagePrincipale(segment->debut, segment->fin, plage, 2); return;
        case 2:
        case 3:
            maRefDocument.DonneElement(segment->type == 2 ? cW156 : cW157, numero, element);
            element.DonnePlagePropriete(pPlageTexte, plage);
            return;
        case 4:
            maRefDocument.DonneElement(cMarque, numero, element);
            element.DonnePlagePropriete(pPlageMarque, plage);
            return;
        case 5: DonnePlageCadre(segment, plage, 1); return;
        default:
            // A type that is neither handled above nor a header or footer, such as the text
            // between form fields, leaves the range null.
            if (!EstPiedOuEnTete(segment->type)) return;
            ObjetWord section;
            maRefDocument.DonneElement(cW130, segment->noSection, section);
            section.DonneEnTete(segment->type, element);
            element.DonnePlagePropriete(pPlageTexte, plage);
    }
}

// With revisions on, the segment's revision entries (the gaps the
// revised text leaves in the copy) move both ends past the entries before
// them, host positions in the segment's story.
void TexteurWordCtrl::DonnePlageWord(SegmentCarte* segment, std::int32_t debut, std::int32_t fin, PlageWord& plage,
                                     int sorte, bool revisions)
{
    // The host range last asked for is kept in a member. PrepareTexteLu uses it to place the
    // hidden runs, so the range of a text must be made here just before that text is prepared,
    // with no other one made in between.
    maDernierePlageWord[0] = debut;
    maDernierePlageWord[1] = fin;
    plage = PlageWord(maRefDocument.DonneCible());
    plage.DonneSpec().Vide();
    if (segment == nullptr) return;
    const bool traduis = revisions && monTraiteRevisions;
    auto versHote = [&](int32_t& a, int32_t& b) {
        if (traduis) CopieVersHote(segment, nullptr, a, b);
    };
    auto sousPlage = [&](const PlageWord& histoire, int32_t decalage, bool avecRevisions = true) {
        if (histoire.EstNul()) return;
        maDernierePlageWord[0] = debut + decalage;
        maDernierePlageWord[1] = fin + decalage;
        if (avecRevisions) versHote(maDernierePlageWord[0], maDernierePlageWord[1]);
        histoire.DonneSousPlage(maDernierePlageWord[0], maDernierePlageWord[1], plage, 1);
    };
    PlageWord histoire(maRefDocument.DonneCible());
    const int32_t type = segment->type;
    if (type == 1 || type == 99) {
        // For a segment that starts at host position 200, the relative range [5, 9) becomes [205,
        // 209), before any move past the revision entries. The number of positions skipped for a
        // field is stored in the segment, where the reading finds it.
        maDernierePlageWord[0] = debut + segment->debut;
        maDernierePlageWord[1] = fin + segment->debut;
        versHote(maDernierePlageWord[0], maDernierePlageWord[1]);
        segment->nbSautes = CreePlagePrincipale(maDernierePlageWord[0], maDernierePlageWord[1], plage, sorte);
    } else if (type == 5) {
        DonnePlageCadre(segment, histoire, 1);
        sousPlage(histoire, segment->debut2);
    } else if (EstPiedOuEnTete(type)) {
        if (segment->localisation == 1) {
            DonnePlageSegment(segment, histoire);
            sousPlage(histoire, segment->debut2);
        } else {
            maRefSelection.DonneObjetPropriete(p2944, histoire);
            PlageWord texte;
            histoire.DonnePlagePropriete(pPlageTexte, texte);
            sousPlage(texte, segment->debut);
        }
    } else if (type >= 2 && type <= 4) {
        // A comment's range is never translated.
        DonnePlageSegment(segment, histoire);
        sousPlage(histoire, segment->debut2, type != 4);
    }
}

// Answers the last position and not the length, so callers that need an exclusive end add 1. For
// headers, footers, notes and comments the answer depends on the host's current selection.
std::int32_t TexteurWordCtrl::DonneFinHistoire(std::int32_t type)
{
    PlageWord plage;
    if (type == 1) {
        maRefDocument.DonnePlagePropriete(pPlageTexte, plage);
    } else if (EstPiedOuEnTete(type)) {
        ObjetWord objet;
        maRefSelection.DonneObjetPropriete(p2944, objet);
        objet.DonnePlagePropriete(pPlageTexte, plage);
    } else if (type >= 2 && type <= 4) {
        ObjetWord element;
        maRefSelection.DonneElement(type == 2 ? cW156 : type == 3 ? cW157 : cMarque, 1, element);
        element.DonnePlagePropriete(type == 4 ? pPlageMarque : pPlageTexte, plage);
    } else {
        return 0;
    }
    if (plage.EstNul()) return 0;
    return plage.LisEntier(pLongueur1697) - 1;
}

// Answers the copy end of the segment that holds `pos`. With lengths 10, 12 and 40, position 9
// gives 10 and position 10 gives 22, because a segment's end belongs to the next one. Past the
// last segment the document's end is answered.
std::int32_t TexteurWordCtrl::DonnePosFinBoite(std::int32_t pos)
{
    std::int32_t somme = 0;
    for (const ZoneWord& z : monPoolSegments) {
        somme += z.longueur;
        if (somme >= pos + 1) return somme;
    }
    return maFinDocument;
}

std::int32_t TexteurWordCtrl::CreePlagePrincipale(std::int32_t debut, std::int32_t fin, PlageWord& plage, int sorte)
{
    plage = PlageWord(maRefDocument.DonneCible());
    plage.DonneSpec().Vide();
    if (fin < debut) return 0;
    maRefDocument.CreeIntervalle(plage, debut, fin);
    plage.monGenre = static_cast<int16_t>(sorte);
    if (plage.EstNul()) return 0;
    // The start is read back because the host can answer a wider range than the one asked. Only a
    // reading is adjusted for this; a selection keeps the range as the host made it.
    const int32_t debutHote = plage.LisEntier(pDebutPlage);
    if (debutHote == debut || sorte != 2) return 0;
    // The host widened the range to a field it starts in: the range
    // starts again after the field's end.
    StAEDescriptor champs;
    int32_t finChamp = -1;
    if (plage.DonneTousChamps(champs)) {
        const long n = OperationsWord::CompteListe(champs);
        for (long i = 1; i <= n && finChamp < 0; ++i) {
            ObjetWord champ(plage.DonneCible());
            OperationsWord::DonneNieme(champs, i, champ);
            PlageWord code;
            champ.DonnePlagePropriete(pPlageCodeChamp, code);
            const int32_t c = code.LisEntier(pDebutPlage);
            if (c >= debutHote && c <= debut) {
                // The field is selected to learn where it ends, which moves the host's selection.
                // Code that needs the selection must not count on it across a reading of the main
                // text.
                champ.Selectionne();
                finChamp = maRefSelection.LisFin2905();
            }
        }
    }
    // For [50, 80) that the host widens to start at 44, with a field ending at 58, the range
    // becomes [58, 80) and 8 is answered. The caller puts 8 placeholders in front so that
    // positions still agree.
    if (finChamp > debut && finChamp < fin) {
        maRefDocument.CreeIntervalle(plage, finChamp, fin);
        plage.monGenre = static_cast<int16_t>(sorte);
        return finChamp - debut;
    }
    // No field was found, or it covers the whole range: the range is made again as asked and
    // nothing is counted as skipped.
    maRefDocument.CreeIntervalle(plage, debut, fin);
    plage.monGenre = static_cast<int16_t>(sorte);
    return 0;
}

void TexteurWordCtrl::RetourneAHistoire(std::uint32_t type, std::uint32_t section, const UniChaine& nomCadre)
{
    // A header or footer belongs to a section, so the selection is brought into the wanted section
    // before the view is switched. A selection over several sections is first reduced to the first
    // one's text.
    if (EstPiedOuEnTete(static_cast<int32_t>(type))) {
        PlageWord texte;
        maRefSelection.DonnePlagePropriete(pPlageTexte, texte);
        ObjetWord premiere;
        texte.DonneElement(cW130, 1, premiere);
        const int32_t index = premiere.LisEntier(p1905);
        if (texte.CompteElements(cW130) > 1) {
            PlageWord p;
            premiere.DonnePlagePropriete(pPlageTexte, p);
            p.Selectionne();
        }
        if (index != static_cast<int32_t>(section)) {
            ObjetWord s;
            maRefDocument.DonneElement(cW130, static_cast<long>(section), s);
            PlageWord p;
            s.DonnePlagePropriete(pPlageTexte, p);
            p.Selectionne();
        }
    }
    ObjetWord fenetre;
    maRefDocument.DonneObjetPropriete(p1004, fenetre);
    ObjetWord vue;
    fenetre.DonneObjetPropriete(pVue, vue);
    if (type == 4 || type == 5 || (EstPiedOuEnTete(static_cast<int32_t>(type)) && monTypeVue != 8)) {
        vue.MetsEnumere(pVue2385, EncodeVue2385(3));
        // A frame is reached by selecting its text, which ends the work here. Without a name the
        // story's view is set below instead.
        if (type == 5 && nomCadre.Longueur() > 0) {
            ZoneWord cadre;
            cadre.nom = Utf8(nomCadre);
            PlageWord p;
            DonnePlageCadre(&cadre, p, 1);
            p.Selectionne();
            return;
        }
    }
    vue.MetsEnumere(pVue3468, EncodeVue3468(static_cast<int32_t>(type)));
}

SegmentCarte* TexteurWordCtrl::SegmentDe(std::int32_t a, std::int32_t b, std::int32_t& s, bool finDeParagraphe)
{
    s = 0;
    for (ZoneWord& z : monPoolSegments) {
        // Finds the segment that holds character `a`. With lengths 10 and 12, [4, 8) is in the
        // first one, [10, 14) in the second with `s` at 10, and [8, 14) gives null since it runs
        // over both. At a paragraph's end the position may also be the very end of a segment, so
        // one character less is asked.
        if (s + z.longueur >= a + (finDeParagraphe ? 0 : 1)) return s + z.longueur >= b - 1 ? &z : nullptr;
        s += z.longueur;
    }
    return nullptr;
}

UniChaine TexteurWordCtrl::CopieDe(std::int32_t debut, std::int32_t fin) const
{
    const auto n = static_cast<std::int32_t>(maCopieTexte.size());
    // The start is bounded first and the end then held to it. A range outside the copy or given
    // backwards yields an empty text and not an exception from substr.
    debut = std::clamp(debut, 0, n);
    fin = std::clamp(fin, debut, n);
    return DeUtf16(maCopieTexte.substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)));
}

// ---- Reading

void TexteurWordCtrl::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    texte = UniChaine();
    if (!monModeCorrecteur) {
        std::u16string t(maRefSelection.LisTexte(pTexte).Vue());
        // The selection's text is cut to the length asked. An empty or backward range sets no
        // limit, and the whole text is kept.
        if (fin > debut && t.size() > static_cast<size_t>(fin - debut)) t.resize(static_cast<size_t>(fin - debut));
        texte = DeUtf16(t);
        return;
    }
    std::u16string lu;
    std::int32_t somme = 0;
    bool premier = true;
    for (ZoneWord& z : monPoolSegments) {
        // Joins the pieces of all the segments the range meets. With lengths 10, 12 and 40, the
        // range [8, 25) reads [8, 10) of the first, all of the second and [0, 3) of the third,
        // which makes 17 characters.
        if (somme + z.longueur >= debut) {
            const int32_t a = premier ? std::max(0, debut - somme) : 0;
            premier = false;
            const bool dernier = somme + z.longueur >= fin;
            const int32_t b = dernier ? std::max(a, fin - somme) : z.longueur;
            PrepareVuePourCorrection();
            lu += U(LisTexteDansSegment(&z, a, b));
            if (dernier) break;
        }
        somme += z.longueur;
    }
    texte = DeUtf16(lu);
}

UniChaine TexteurWordCtrl::LisTexteDansSegment(SegmentCarte* segment, std::int32_t debut, std::int32_t fin)
{
    maDernierePlageSegment[0] = debut;
    maDernierePlageSegment[1] = fin;
    // The count left by an earlier reading would put placeholders in front of this text, so it is
    // cleared for all kinds of segments and not only for the main text, which sets it again.
    segment->nbSautes = 0;
    if (monDocumentFormulaire && segment->type != 99 && !segment->saute) {
        // A form field's result, cut to the range.
        ObjetWord champ;
        maRefDocument.DonneElement(cW177, std::atol(segment->nom.c_str()), champ);
        const std::u16string t = U(champ.LisTexte(p2580));
        const auto n = static_cast<int32_t>(t.size());
        const int32_t a = std::clamp(debut, 0, n), b = std::clamp(fin, a, n);
        return DeUtf16(t.substr(static_cast<size_t>(a), static_cast<size_t>(b - a)));
    }
    // A masked segment gives placeholders without asking the host, never more than its own length,
    // and none for a backward range.
    if (segment->saute)
        return DeUtf16(
            std::u16string(static_cast<size_t>(std::max(0, std::min(segment->longueur, fin - debut))), kObjet));
    if (segment->type == 5) {
        // A frame is read whole, once per reading pass.
        auto cle = U(UniChaine(segment->nom, UniChaine::kCodageUTF8));
        auto it = mesTextesCadres.find(cle);
        // The text is kept under the shape's name until ConstruisCarte clears the list, so two
        // frames of one name would share one entry.
        if (it == mesTextesCadres.end()) {
            PlageWord cadre;
            DonnePlageCadre(segment, cadre, 2);
            TexteCadre t;
            t.debut = cadre.EstNul() ? 0 : cadre.DonneDebut();
            LisTexteSegment(segment, segment->debut2, segment->fin2, false, true, t.texte);
            it = mesTextesCadres.emplace(cle, std::move(t)).first;
        }
        const std::u16string t = U(it->second.texte);
        const auto n = static_cast<int32_t>(t.size());
        // An empty frame has to leave here, since the bound n - 1 used below would be under the
        // lower bound 0.
        if (n == 0) return UniChaine();
        // The frame's bounds are taken relative to the start the host gave with its text. They can
        // be counted from 0 or, after ChercheMasques, be host positions.
        const int32_t a = std::clamp(segment->debut2 - it->second.debut, 0, n - 1);
        const int32_t b = std::clamp(segment->fin2 - it->second.debut, a, n);
        return DeUtf16(t.substr(static_cast<size_t>(a), static_cast<size_t>(b - a)));
    }
    // With revisions handled, the text kept at the synchronisation (its
    // deleted revised text left out).
    if (monTraiteRevisions && segment->texte != nullptr) {
        const std::u16string_view propre(segment->texte);
        // Served from the kept text only when the range lies wholly inside it. Otherwise the host
        // is read below.
        if (debut >= 0 && debut <= fin && static_cast<size_t>(fin) <= propre.size())
            return DeUtf16(std::u16string(propre.substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut))));
    }
    UniChaine texte;
    LisTexteSegment(segment, debut, fin, true, true, texte);
    return texte;
}

std::int32_t TexteurWordCtrl::LisTexteSegment(SegmentCarte* segment, std::int32_t debut, std::int32_t fin,
                                              bool revisions, bool ajuste, UniChaine& texte)
{
    // The text read is added to what `texte` already holds, and the adjustment of length at the
    // end touches only the added part. A caller that wants this reading alone must pass an empty
    // text.
    std::u16string lu(texte.Vue());
    const std::size_t depart = lu.size();
    std::int32_t compte = 0;
    const int k = segment->type == 1 || segment->type == 99 ? 2 : 1;
    PlageWord plage;
    DonnePlageWord(segment, debut, fin, plage, 2, revisions);
    if (!plage.EstNul()) {
        int32_t v = plage.LisEntier(pDebutPlage) - segment->nbSautes;
        // The difference between segment positions and host positions. For a segment at host
        // position 200 read from 0 it is -200, and 8 skipped positions do not change it, because
        // the start answered as 208 is first brought back to 200.
        const int32_t a = debut - v;
        auto lis = [&](int32_t de, int32_t a2, bool entier) {
            PlageWord p;
            const bool tout = de == segment->debut2 && a2 == segment->fin2;
            DonnePlageWord(segment, de, a2, p, tout ? 2 : k, revisions);
            if (p.EstNul()) return std::u16string();
            UniChaine t;
            p.DonneTexte(t);
            compte += PrepareTexteLu(segment, p, t, entier);
            return U(t);
        };
        if (maVersionWord != 0) {
            // The elements o112 of the range: one character 7 per position.
            const long n = plage.CompteElements(cO112);
            for (long i = 1; i <= n; ++i) {
                ObjetWord element;
                plage.DonneElement(cO112, i, element);
                int32_t d = 0, e = 0;
                LisBornes(element, d, e);
                // One that starts before the range counts from its start.
                d = std::max(d, v);
                // An element that ends before the position already reached adds nothing. This
                // keeps elements that overlap from being counted twice.
                if (e <= d) continue;
                std::u16string t = lis(v + a, d + a, true);
                // The host can give more characters than there are positions before the element.
                // Cutting the text here keeps the placeholders of the element at their own offset.
                if (static_cast<int32_t>(t.size()) > d - v) t.resize(static_cast<size_t>(d - v));
                lu += t;
                lu.append(static_cast<size_t>(e - d), kObjet);
                // Reading goes on after the element. In a segment at host 200, an element [210,
                // 212) gives the text of [0, 10), two placeholders, then the text from 12 on.
                v = e;
            }
        }
        if (v + a < fin) lu += lis(v + a, fin, true);
    }
    if (ajuste) {
        // The length the map expects. Without the revision translation the range is the host's, so
        // the deleted text found in it is taken off: 100 positions with 6 deleted give 94. Too
        // short a text is filled with placeholders and too long a one is cut, so that what follows
        // keeps its copy position.
        const int32_t voulue = std::max(0, revisions ? fin - debut : fin - debut - compte);
        std::u16string partie = lu.substr(depart);
        partie.resize(static_cast<size_t>(voulue), kObjet);
        lu = lu.substr(0, depart) + partie;
    }
    texte = DeUtf16(lu);
    return compte;
}

bool TexteurWordCtrl::ChampContientChamps(const ObjetWord& champ, const PlageWord& /*plage*/)
{
    // Both parts of the field are searched, since a nested field can stand in the code as well as
    // in the result. A part the host does not give counts as holding none.
    for (OSType partie : {pPlageCodeChamp, pPlageResultatChamp}) {
        PlageWord p;
        champ.DonnePlagePropriete(partie, p);
        StAEDescriptor liste;
        if (!p.EstNul() && p.DonneTousChamps(liste) && OperationsWord::CompteListe(liste) > 0) return true;
    }
    return false;
}

// A field runs from the mark before its code to its end mark: the code
// range [b, c), the result range [d, e) (empty at c for a field of kind 3);
// its end grows over the end mark when the host's text shows one after the
// result. Some types end one earlier or stand one wider.
bool TexteurWordCtrl::MesureChamp(const ObjetWord& champ, bool principal, MesureChampWord& m)
{
    PlageWord code, resultat;
    champ.DonnePlagePropriete(pPlageCodeChamp, code);
    if (code.EstNul()) return false;
    int32_t b = 0, c = 0, d = 0, e = 0;
    LisBornes(code, b, c);
    m.sorte = champ.LisEnumere(pSorteChamp);
    m.typeChamp = champ.LisEnumere(pTypeChamp);
    if (m.sorte == 3) {
        // A field of this kind is measured by its code alone: the result is empty and its range is
        // not asked for.
        d = e = c;
    } else {
        champ.DonnePlagePropriete(pPlageResultatChamp, resultat);
        LisBornes(resultat, d, e);
    }
    m.longueurCode = c - b;
    m.longueurResultat = e - d;
    // With a code at [11, 20) and a result at [21, 26), the field starts at 10. If position 26
    // holds the end mark, the field is [10, 27), with a code length of 9 and a result length of 5.
    m.debut = b - 1;
    m.fin = m.typeChamp == 34 ? c : e;
    auto caractere = [&](int32_t p) {
        PlageWord r;
        maRefDocument.CreeIntervalle(r, p, p + 1);
        return U(r.LisTexte(pTexte));
    };
    if (principal) {
        const std::u16string avant = caractere(e - 1), apres = caractere(e);
        const bool marqueAvant = avant.size() == 1 && avant[0] == kFinChamp;
        if (!marqueAvant && (apres.empty() || apres[0] == kFinChamp || apres[0] == 1)) ++m.fin;
    } else {
        // The characters around the end are read from ranges of the document, whose positions are
        // the main text's. They would say nothing about another story, so one position is added
        // without looking.
        ++m.fin;
    }
    // Applied after the end mark has been counted: a field measured as [10, 27) becomes [9, 28)
    // for type 96 and [10, 26) for type 48.
    switch (m.typeChamp) {
        case 96:
            --m.debut;
            ++m.fin;
            break;
        case 48:
        case 49:
        case 50:
        case 51:
        case 52:
        case 53:
        case 54:
        case 57:
        case 63:
        case 84:
        case 90: --m.fin; break;
        default: break;
    }
    return true;
}

bool TexteurWordCtrl::MesureChampImbrique(const ObjetWord& champ, bool principal, MesureChampWord& m, int profondeur)
{
    if (profondeur >= kProfondeurChamps) return MesureChamp(champ, principal, m);
    PlageWord code, resultat;
    champ.DonnePlagePropriete(pPlageCodeChamp, code);
    champ.DonnePlagePropriete(pPlageResultatChamp, resultat);
    if (code.EstNul() || resultat.EstNul()) return false;
    m.sorte = champ.LisEnumere(pSorteChamp);
    m.typeChamp = champ.LisEnumere(pTypeChamp);
    // The lengths are those of the texts the host gives and not differences of positions, as they
    // are in MesureChamp.
    m.longueurCode = code.LisTexte(pTexte).Longueur();
    m.longueurResultat = resultat.LisTexte(pTexte).Longueur();
    m.debut = code.LisEntier(pDebutPlage) - 1;
    m.fin = resultat.LisEntier(pFinPlage);
    // A code range that does not lie inside the field counts the field as
    // one object.
    if (code.LisEntier(pFinPlage) > m.fin || m.debut < 0) return MesureChamp(champ, principal, m);
    if (!principal) {
        ++m.fin;
    } else {
        PlageWord r;
        maRefDocument.CreeIntervalle(r, m.fin - 1, m.fin);
        const std::u16string avant = U(r.LisTexte(pTexte));
        maRefDocument.CreeIntervalle(r, m.fin, m.fin + 1);
        const std::u16string a = U(r.LisTexte(pTexte));
        // The end grows by one under nearly the same test as in MesureChamp, so that the closing
        // mark is not left behind as text. The widening by field type is not applied here.
        if ((avant.size() != 1 || avant[0] != kFinChamp) && (a.empty() || a[0] == kFinChamp)) ++m.fin;
    }
    return true;
}

// Turns the host's raw text into one character per host position, then takes out the deleted
// revised text and answers how much was removed. All zones are measured first and applied
// afterwards in order. The host's selection can move and `plage` can be made again, so the caller
// must not rely on either. Without `complet`, fields, anchors, comment scopes and marks are left
// alone.
std::int32_t TexteurWordCtrl::PrepareTexteLu(SegmentCarte* segment, PlageWord& plage, UniChaine& texte, bool complet)
{
    std::u16string t(static_cast<size_t>(std::max(0, segment->nbSautes)), kObjet);
    t += U(texte);
    const int32_t type = segment->type;
    // A masked segment, or one of a story other than the one being corrected, keeps its text as
    // read, with only the skipped positions put in front.
    if (segment->saute || (type != 1 && type != 5 && type != 99 && type != static_cast<int32_t>(monTypeHistoire))) {
        texte = DeUtf16(t);
        return 0;
    }
    // A host range to be rewritten in the text. Sort 1 is a field, 2 a shape's anchor, 3 a
    // comment's scope, 6 and 7 the two marks of a w198 element, and 0 a zone to ignore. For a
    // field, the displayed length says how many characters the host gave and the visible length
    // how many positions they must fill.
    struct Zone {
        int sorte = 1;
        int32_t debut = 0, fin = 0;
        int32_t typeChamp = -1, longueurCode = 0, longueurResultat = 0;
        int32_t longueurAffichee = 0, longueurVisible = 0;
    };
    std::vector<Zone> zones;
    int32_t s = plage.LisEntier(pDebutPlage);
    const int32_t e = plage.LisEntier(pFinPlage);
    const bool principal = type == 1 || type == 99;
    if (complet) {
        StAEDescriptor champs;
        if (plage.DonneTousChamps(champs)) {
            const long n = OperationsWord::CompteListe(champs);
            int32_t exterieurDebut = -1, exterieurFin = -1;
            for (long i = 1; i <= n; ++i) {
                ObjetWord champ(plage.DonneCible());
                OperationsWord::DonneNieme(champs, i, champ);
                MesureChampWord m;
                // A field lying inside the last field that contains others is already covered by
                // it. Counting it again would replace the same characters twice.
                if (exterieurFin >= 0 && MesureChamp(champ, principal, m) && m.debut >= exterieurDebut &&
                    m.fin <= exterieurFin)
                    continue;
                m = MesureChampWord();
                if (ChampContientChamps(champ, plage)) {
                    if (!MesureChampImbrique(champ, principal, m)) continue;
                    exterieurDebut = m.debut;
                    exterieurFin = m.fin;
                } else if (!MesureChamp(champ, principal, m)) {
                    continue;
                }
                if (m.fin < s) continue;
                for (Zone& z : zones) {
                    // Two zones must not overlap when they are applied. An earlier zone [10, 20)
                    // followed by a field [15, 30) is cut to [10, 15), while a field that ends
                    // inside an earlier zone stops at that zone's start.
                    if (z.debut < m.debut && z.fin > m.debut) z.fin = m.debut;
                    if (z.debut < m.fin && m.fin < z.fin) m.fin = z.debut;
                }
                Zone z;
                z.debut = m.debut;
                z.fin = m.fin;
                z.typeChamp = m.typeChamp;
                z.longueurCode = m.longueurCode;
                z.longueurResultat = m.longueurResultat;
                if (m.typeChamp == 34) {
                    z.longueurAffichee = 0;
                } else if (m.sorte == 3) {
                    PlageWord code;
                    champ.DonnePlagePropriete(pPlageCodeChamp, code);
                    z.longueurAffichee = code.LisTexte(pTexte).Longueur() + 2;
                } else if (!principal) {
                    PlageWord r;
                    champ.DonnePlagePropriete(pPlageResultatChamp, r);
                    z.longueurAffichee = r.LisTexte(pTexte).Longueur();
                } else if (m.typeChamp == 71) {
                    // The displayed length of this type is read from the host's selection, which
                    // stays on the field afterwards.
                    champ.Selectionne();
                    z.longueurAffichee = maRefSelection.LisTexte(pTexte).Longueur();
                } else {
                    z.longueurAffichee = m.longueurResultat;
                }
                // Only the positions inside the range count. In a read of [200, 260), a field at
                // [250, 270) has 10 to fill.
                z.longueurVisible = std::min(m.fin, e) - std::max(m.debut, s);
                zones.push_back(z);
            }
        }
        // A main-text read that starts inside a field starts again after
        // it, the skipped positions as characters 7.
        if (principal) {
            // The first position asked for, before any skip. The new count is measured from here
            // so that it includes what CreePlagePrincipale had already skipped.
            const int32_t origine = s - segment->nbSautes;
            int32_t reprise = s;
            for (Zone& z : zones) {
                if (z.debut < s) {
                    z.sorte = 0;
                    reprise = std::max(reprise, std::min(z.fin, e));
                }
            }
            // For a read at 200 that falls in a field ending at 212, the text is read again from
            // 212 with 12 placeholders in front. The field itself was set to sort 0 above, so that
            // it is not applied a second time.
            if (reprise > s) {
                CreePlagePrincipale(reprise, e, plage, 2);
                UniChaine relu;
                plage.DonneTexte(relu);
                segment->nbSautes = reprise - origine;
                t.assign(static_cast<size_t>(segment->nbSautes), kObjet);
                t += U(relu);
                s = reprise;
            }
        }
        // The scopes of the comments of a main-text range: positions the
        // host gives no text for, each a character 7 (the part inside the
        // range of one that runs past it).
        if (principal) {
            const long n = plage.CompteElements(cMarque);
            for (long i = 1; i <= n; ++i) {
                ObjetWord commentaire;
                plage.DonneElement(cMarque, i, commentaire);
                PlageWord portee;
                commentaire.DonnePlagePropriete(pPlageReference, portee);
                if (portee.EstNul()) continue;
                int32_t a = 0, b = 0;
                LisBornes(portee, a, b);
                a = std::max(a, s);
                b = std::min(b, e);
                if (b <= a) continue;
                Zone z;
                z.sorte = 3;
                z.debut = a;
                z.fin = b;
                zones.push_back(z);
            }
        }
        // The anchors of the shapes in the range, in the main story.
        if (type == 1) {
            const long n = maRefDocument.CompteElements(cForme);
            for (long i = 1; i <= n; ++i) {
                ObjetWord forme;
                maRefDocument.DonneElement(cForme, i, forme);
                ObjetWord ancre;
                forme.DonneObjetPropriete(p3310, ancre);
                int32_t a = 0, b = 0;
                LisBornes(ancre, a, b);
                // Only an anchor lying wholly in the range and in the main story is kept. The
                // positions of an anchor in another story could fall in the same numbers by
                // chance.
                if (b > a && a >= s && b <= e && ancre.LisEnumere(p1545) == 1) {
                    Zone z;
                    z.sorte = 2;
                    z.debut = a;
                    z.fin = b;
                    zones.push_back(z);
                }
            }
        }
    }
    // The bounds of the w198 elements of the main story whose marks take
    // a position and give no text (the host's text of the position after
    // one's end is empty): a character 7 for the mark before its start
    // and one for the mark at its end, where the range read holds them.
    if (complet && principal && maVersionWord >= 2008) {
        const long n = maRefDocument.CompteElements(cW198);
        for (long i = 1; i <= n; ++i) {
            ObjetWord element;
            maRefDocument.DonneElement(cW198, i, element);
            int32_t a = 0, c = 0;
            LisBornes(element, a, c);
            if (c <= 0) continue;
            PlageWord suivant;
            maRefDocument.CreeIntervalle(suivant, c, c + 1);
            // When the host does give text for the position after the end, the marks need no
            // placeholder, and adding one would shift the rest of the copy.
            if (suivant.EstNul() || suivant.LisTexte(pTexte).Longueur() != 0) continue;
            for (const auto& [sorte, p] : {std::pair{6, a}, std::pair{7, c}}) {
                if (p < s || p > e) continue;
                Zone z;
                z.sorte = sorte;
                z.debut = z.fin = p;
                zones.push_back(z);
            }
        }
    }
    // Table cell ends: one character 17 each.
    if (plage.CompteElements(cTableau) > 0) {
        int32_t n = 0;
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i] == u'\r' && t[i + 1] == kObjet) {
                t.erase(i + 1, 1);
                ++n;
            }
        }
        if (n > 0) {
            PlageWord p(plage);
            const int32_t fin = p.LisEntier(pFinPlage);
            p.DeplaceFin(fin + 2 * n);
            UniChaine relu;
            p.DonneTexte(relu);
            std::u16string r(static_cast<size_t>(std::max(0, segment->nbSautes)), kObjet);
            r += U(relu);
            for (size_t i = 0; i + 1 < r.size(); ++i) {
                if (r[i] == u'\r' && r[i + 1] == kObjet) r.replace(i, 2, 1, kFinCellule);
            }
            t = r;
        }
    }
    std::replace(t.begin(), t.end(), char16_t(1), kObjet);
    if (complet) {
        // The host position of the text's first character, skipped positions included: a text that
        // starts at 212 after 12 skipped has 200. A zone's offset is its start less this value.
        const int32_t base = s - std::max(0, segment->nbSautes);
        // Zones starting at the same position keep the order in which they were found: fields,
        // then comment scopes, anchors and marks.
        std::stable_sort(zones.begin(), zones.end(), [](const Zone& a, const Zone& b) { return a.debut < b.debut; });
        // A symbol the host shows as the three characters "==>" takes one
        // position: it is told from a typed "==>" by the host's text of
        // the three positions from it, which then runs past the symbol.
        // Each one before a zone is dealt with before the zone, so that
        // the text up to the zone stands one character per position.
        size_t fleches = 0;
        auto fleche = [&](int32_t jusqua, bool finale) {
            if (type != 1) return;
            for (size_t i = t.find(u"==>", fleches); i != std::u16string::npos && static_cast<int32_t>(i) <= jusqua;
                 i = t.find(u"==>", fleches)) {
                PlageWord r;
                maRefDocument.CreeIntervalle(r, base + static_cast<int32_t>(i), base + static_cast<int32_t>(i) + 3);
                const int32_t n = r.EstNul() ? 0 : r.LisTexte(pTexte).Longueur();
                // For "==>bc", a symbol takes one position, so the host's three positions give
                // "==>bc", 5 characters, whereas a typed arrow gives just its own 3. Before a zone
                // any text longer than 3 is accepted; in the last pass exactly 5 is required.
                if (finale ? n == 5 : n > 3) {
                    t.replace(i, 3, 1, kObjet);
                    fleches = i + 1;
                } else {
                    fleches = i + 3;
                }
            }
        };
        // Zones are applied first to last: the text before each then
        // stands one character per position, so its offset is its own.
        for (const Zone& z : zones) {
            fleche(z.debut - base, false);
            const auto taille = static_cast<int32_t>(t.size());
            if (z.sorte == 1) {
                const int32_t c = std::max(z.debut - base, 0);
                // A field with an unusable measure, or one that starts after the end of the text,
                // is passed over so that the text is left as it is.
                if (z.longueurAffichee < 0 || z.longueurVisible < 0 || c > taille) continue;
                int32_t affichee = z.longueurAffichee, visible = z.longueurVisible;
                if (!principal) {
                    // Outside the main text the host reads the field's end
                    // mark right after what it shows: one more character
                    // shown (and, for a field that shows nothing, one
                    // position fewer left to stand for).
                    const size_t marque = t.find(kFinChamp, static_cast<size_t>(c));
                    if (marque != std::u16string::npos && static_cast<int64_t>(marque) == int64_t{c} + affichee) {
                        if (affichee == 0) visible = std::max(0, visible - 1);
                        ++affichee;
                    }
                }
                // The host can have given less than the field displays. The count is limited to
                // what is left so that nothing past the end is removed.
                const int32_t m = std::min(affichee, taille - c);
                if (z.typeChamp == 88) {
                    const std::u16string affiche = t.substr(static_cast<size_t>(c), static_cast<size_t>(m));
                    t.erase(static_cast<size_t>(c), static_cast<size_t>(m));
                    // A field of this type keeps its displayed text readable. With 20 positions to
                    // fill and 6 characters shown, it becomes 13 placeholders, the 6 characters
                    // and one last placeholder.
                    std::u16string nouveau(static_cast<size_t>(std::max(0, visible - m - 1)), kObjet);
                    nouveau += affiche;
                    nouveau += kObjet;
                    t.insert(static_cast<size_t>(c), nouveau);
                } else {
                    // A field at offset 10 that shows 5 characters and covers 17 positions loses
                    // the 5 and gets 17 placeholders. Everything after it moves by 12, which
                    // brings a zone 40 positions from the start to offset 40.
                    t.erase(static_cast<size_t>(c), static_cast<size_t>(m));
                    t.insert(static_cast<size_t>(c), static_cast<size_t>(visible), kObjet);
                }
            } else if (z.sorte == 2) {
                const int32_t c = z.debut - base;
                // Nothing is removed here, as the host gave no character for these positions. An
                // offset equal to the text's size is allowed and adds at the end.
                if (c >= 0 && c <= taille)
                    t.insert(static_cast<size_t>(c), static_cast<size_t>(z.fin - z.debut), kObjet);
            } else if (z.sorte == 3) {
                const int32_t c = z.debut - base;
                if (c >= 0 && c <= taille)
                    t.insert(static_cast<size_t>(c), static_cast<size_t>(z.fin - z.debut), kObjet);
            } else if (z.sorte == 6 || z.sorte == 7) {
                const int32_t c = z.debut - base;
                if (c >= 0 && c <= taille) t.insert(static_cast<size_t>(c), 1, kObjet);
            }
        }
        // Deals with the arrows after the last zone, or with all of them when there is no zone.
        fleche(std::numeric_limits<int32_t>::max(), true);
    }
    // The hidden runs that meet the range read.
    if (const std::list<PlageMasquee>* runs = DonneMasques(segment))
        MasqueTexte(t, maDernierePlageWord[0], maDernierePlageWord[1], *runs);
    // Deleted revised text the host shows: out of the copy and into the
    // segment's revision entries (the count answered). It goes last, once
    // the text stands one character per host position.
    int32_t retire = 0;
    if (monTraiteRevisions && monTypeVue != 8 && EstPlageLisible(plage)) {
        std::vector<std::pair<int32_t, int32_t>> supprimes;
        retire = NoteRevisionsPlage(segment, plage, s - std::max(0, segment->nbSautes), t, supprimes);
    }
    texte = DeUtf16(t);
    return retire;
}

const std::list<TexteurWordCtrl::PlageMasquee>* TexteurWordCtrl::DonneMasques(const SegmentCarte* segment) const
{
    // Comments, headers, footers and the text around form fields have no list of hidden runs, so
    // their text is not masked. A frame without an entry under its name answers null as well.
    switch (segment->type) {
        case 1: return &mesMasquesPrincipal;
        case 2: return &mesMasquesNotes;
        case 3: return &mesMasquesNotesFin;
        case 5: {
            auto it = mesMasquesCadres.find(segment->nom);
            return it != mesMasquesCadres.end() ? &it->second : nullptr;
        }
        default: return nullptr;
    }
}

// The runs are kept in the positions of their story.
void TexteurWordCtrl::ChercheMasques()
{
    mesMasquesPrincipal.clear();
    mesMasquesNotes.clear();
    mesMasquesNotesFin.clear();
    mesMasquesCadres.clear();
    auto cherche = [&](std::list<PlageMasquee>& liste) {
        // The bounds are kept before the search starts, because each match moves the selection
        // that is being searched.
        const int32_t s0 = maRefSelection.LisDebut2903(), e0 = maRefSelection.LisFin2905();
        ObjetWord recherche;
        maRefSelection.DonneObjetPropriete(pRecherche, recherche);
        recherche.EffaceFormat();
        ObjetWord police;
        recherche.DonneObjetPropriete(pPolice, police);
        police.MetsEntier(pMasque, 1);
        // An empty text with the format criterion set makes the search stop on formatting alone.
        recherche.MetsTexte(pTexte, "");
        recherche.MetsBooleen(pRechercheFormat, true);
        int32_t precedent = -1;
        for (int i = 0; i < kMaxTrouves; ++i) {
            if (!recherche.Cherche("", false, false, false, false, false, true, 0, true, "", 0)) break;
            const int32_t a = maRefSelection.LisDebut2903(), b = maRefSelection.LisFin2905();
            // A match that does not go forward means that the search has begun again or stands
            // still. Without this stop the same run would be recorded until the limit on matches
            // is reached.
            if (a <= precedent) break;
            precedent = a;
            ObjetWord policeTrouvee;
            maRefSelection.DonneObjetPropriete(pPolice, policeTrouvee);
            if (!policeTrouvee.LisBooleen(pMasque)) continue;
            // The search can run on past the text that was selected, into text that belongs to
            // another segment. The first match outside ends it.
            if (a < s0 || a >= e0) break;
            liste.push_back({b - a, a});
        }
        // The criterion is removed again, so that it does not stay in the host's search settings.
        recherche.EffaceFormat();
    };
    if (monTypeHistoire == 1) {
        PlageWord texte;
        maRefDocument.DonnePlagePropriete(pPlageTexte, texte);
        texte.Selectionne();
        cherche(mesMasquesPrincipal);
        // The frames are taken from the map, so ConstruisCarte must have run before. Selecting
        // each one gives its real bounds in the frames' story, which replace those counted from 0.
        for (ZoneWord& z : monPoolSegments) {
            if (z.type != 5) continue;
            PlageWord cadre;
            DonnePlageCadre(&z, cadre, 1);
            if (cadre.EstNul()) continue;
            cadre.Selectionne();
            z.debut2 = maRefSelection.LisDebut2903();
            z.fin2 = maRefSelection.LisFin2905();
            cherche(mesMasquesCadres[z.nom]);
        }
    } else if (monTypeHistoire == 2 || monTypeHistoire == 3) {
        for (ZoneWord& z : monPoolSegments) {
            if (z.type != static_cast<int32_t>(monTypeHistoire) || z.saute) continue;
            PlageWord p;
            DonnePlageSegment(&z, p);
            if (p.EstNul()) continue;
            p.Selectionne();
            cherche(monTypeHistoire == 2 ? mesMasquesNotes : mesMasquesNotesFin);
        }
    }
}

// ---- Writing

// With revisions handled, a range (unless its text starts with an object)
// is selected through the revision entries and must stand as asked: the
// host may take a deleted text next to it into the selection, which a
// write would then carry away.
bool TexteurWordCtrl::SelectionneDansSegment(SegmentCarte* segment, std::int32_t debut, std::int32_t fin, bool montre,
                                             bool replie, const UniChaine& ancien, bool revisions)
{
    PlageWord plage;
    // Asked as a selection and not as a reading, so the start is not moved past a field and the
    // range is the one to be written.
    DonnePlageWord(segment, debut, fin, plage, 1, revisions);
    const std::u16string_view a = ancien.Vue();
    if (monTraiteRevisions && revisions && (a.empty() || a[0] != kObjet)) {
        if (!SelectionneAvecRevisions(plage)) return false;
    } else if (!plage.EstNul()) {
        plage.Selectionne();
    }
    if (replie) PlageSelection(maRefSelection).Reduis(false);
    if (montre) MontreSelection(static_cast<std::uint32_t>(segment->type));
    return true;
}

bool TexteurWordCtrl::SelectionneAvecRevisions(const PlageWord& plage)
{
    if (plage.EstNul()) return false;
    plage.Selectionne();
    // Selecting gives no answer of its own, so the two bounds are read back. A host that took more
    // or less than the range shows it here, before anything is written.
    return maRefSelection.LisDebut2903() == plage.LisEntier(pDebutPlage) &&
           maRefSelection.LisFin2905() == plage.LisEntier(pFinPlage);
}

// The bounds set one at a time, the start first (the range collapsed
// there), then the end: no whole range is given that the host could
// widen over a deleted text.
bool TexteurWordCtrl::SelectionneParMorceaux(SegmentCarte* segment, std::int32_t debut, std::int32_t fin)
{
    PlageWord plage, depart;
    DonnePlageWord(segment, debut, fin, plage, 1, true);
    if (plage.EstNul()) return false;
    // Both bounds are read before the collapsed start is selected. They are what the final check
    // compares with.
    const int32_t a = plage.LisEntier(pDebutPlage), b = plage.LisEntier(pFinPlage);
    // The collapsed start puts the selection in the segment's story.
    DonnePlageWord(segment, debut, debut, depart, 1, true);
    if (!depart.EstNul()) depart.Selectionne();
    maRefSelection.MetsEntier(pDebutContenu, a);
    maRefSelection.MetsEntier(pFinContenu, b);
    return maRefSelection.LisDebut2903() == a && maRefSelection.LisFin2905() == b;
}

void TexteurWordCtrl::EcritChampFormulaire(const SegmentCarte* segment, std::int32_t debut, std::int32_t fin,
                                           const UniChaine& texte)
{
    ObjetWord champ;
    maRefDocument.DonneElement(cW177, std::atol(segment->nom.c_str()), champ);
    if (champ.EstNul()) return;
    std::u16string resultat = U(champ.LisTexte(p2580));
    const auto n = static_cast<int32_t>(resultat.size());
    debut = std::clamp(debut, 0, n);
    fin = std::clamp(fin, debut, n);
    // The result is read whole, changed and put back whole. Replacing [5, 6) by nothing in
    // "Pariss" writes "Paris". The bounds are held to the current result, which can be shorter
    // than the map says.
    resultat.replace(static_cast<size_t>(debut), static_cast<size_t>(fin - debut), U(texte));
    champ.MetsUniTexte(p2580, DeUtf16(resultat));
}

std::int32_t TexteurWordCtrl::NoteEcartRevisions(SegmentCarte* segment, std::int32_t longueurVoulue,
                                                 const UniChaine& texte)
{
    const int32_t n = texte.Longueur();
    // Answers the text's length when there is nothing to record: the text is as long as wanted,
    // revisions are not handled, or there is no segment.
    if (n >= longueurVoulue || !monTraiteRevisions || segment == nullptr) return n;
    ListeSegments* liste = DonneSegments(segment);
    // Frames, headers and footers get their list on first use. For the other types a missing list
    // means that nothing is recorded.
    if (liste == nullptr && segment->type >= 5 && segment->type <= 11) liste = CreeSegmentsZone(segment);
    if (liste == nullptr) return n;
    const int32_t limite = segment->type == 1 || segment->type == 99 ? segment->fin : segment->fin2;
    // A text of 4 characters where 10 were wanted records a gap of 6 positions, placed 4 after the
    // segment's host start. The limit is the segment's end in the story that holds its text.
    AjouteSegment(*liste, SegmentMasque{longueurVoulue - n, segment->DebutHote() + n}, limite);
    return 1;
}

bool TexteurWordCtrl::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& /*attendu*/)
{
    if (!monModeCorrecteur) return false;
    try {
        // The comparison uses the agent's own copy and not the text the caller passes.
        const UniChaine ancien = CopieDe(debut, fin);
        std::int32_t s = 0;
        SegmentCarte* segment = SegmentDe(debut, fin, s);
        // A range across two segments is never written.
        if (segment == nullptr || segment->saute) return false;
        monDebutSelection = debut;
        maFinSelection = fin + 1;
        // The range is tried whole first, then bound by bound. If neither stands as asked the
        // correction is refused, since the later write goes to whatever the host has selected.
        if (!SelectionneDansSegment(segment, debut - s, fin - s, false, false, ancien, true) &&
            !SelectionneParMorceaux(segment, debut - s, fin - s))
            return false;
        if (monDocumentFormulaire && segment->type == 1) {
            ObjetWord champ;
            maRefDocument.DonneElement(cW177, std::atol(segment->nom.c_str()), champ);
            // A form field is accepted on the length of its present result alone, which must be
            // under 255 characters. Its text is not compared with the copy.
            return champ.LisTexte(p2580).Longueur() < 255;
        }
        // The host failing to give the text is not a sign that the text
        // changed: the write is left to try (and to fail in turn, which
        // the controller's own count does not depend on). Only a text read
        // and found different refuses the correction.
        UniChaine lu;
        if (!maRefSelection.LisTexteSiPossible(pTexte, lu)) return true;
        // A selection that holds a field or a w247 element is refused: replacing its text would
        // remove the element along with the word.
        if (maRefSelection.CompteElements(cW247) > 0 || maRefSelection.CompteElements(cChamp) > 0) return false;
        if (monTraiteRevisions) {
            std::u16string t = U(lu);
            // The copy was made without the deleted revised text. The host still answers it, so it
            // is taken out here before the comparison.
            RetireRevisions(RevisionsSupprimees(PlageSelection(maRefSelection)), maRefSelection.LisDebut2903(), t,
                            nullptr);
            lu = DeUtf16(t);
        }
        // The same exchange of the non-breaking hyphen as for the copy, without which a word
        // containing one would never match.
        FiltreTexte(lu);
        std::u16string attendu = U(ancien);
        attendu.erase(std::remove(attendu.begin(), attendu.end(), kCacheEcriture), attendu.end());
        return U(lu) == attendu;
    } catch (...) {
        return true;
    }
}

bool TexteurWordCtrl::CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase,
                                         std::int32_t delta, const UniChaine& texte, bool /*sansSelection*/)
{
    if (!monModeCorrecteur) return false;
    std::int32_t debut = debutHote, fin = finHote, position = finPhrase;
    // Taken before the write, while the copy still holds the old word. Its first character decides
    // how the range is selected.
    const UniChaine ancien = CopieDe(debut, fin);
    UniChaine lu;
    LisTexteIntervalle(debut, fin, position, lu);
    std::int32_t decalage = delta;
    if (monPoolSegments.empty()) return false;
    std::int32_t s = 0;
    SegmentCarte* segment = SegmentDe(debut, fin, s);
    if (segment == nullptr || segment->saute) return false;
    if (monDocumentFormulaire && segment->type == 1)
        EcritChampFormulaire(segment, debut - s, fin - s, texte);
    else {
        // A range the host would not select as it is is not written.
        if (!SelectionneDansSegment(segment, debut - s, fin - s, false, false, ancien, true) &&
            !SelectionneParMorceaux(segment, debut - s, fin - s))
            return false;
        // Writes into the host's current selection, so nothing may move that selection between the
        // check above and this call.
        RemplaceMot(texte);
        // The deleted revised text the range held went with it: the host
        // changed by that much more than the copy.
        if (monTraiteRevisions)
            decalage = EcritAvecRevisions(segment, segment->DebutHote() + debut - s, segment->DebutHote() + fin - s,
                                          delta, texte);
    }
    // The map follows the change of length.
    if (segment->insere || segment->type == 5) {
        // The copy length follows `delta` and the host bounds follow `decalage`; the two differ
        // only when deleted revised text went with the word. Replacing 5 characters by 7 without
        // revisions adds 2 to both.
        segment->longueur += delta;
        segment->fin2 += decalage;
        if (segment->type != 5) {
            // Notes of one kind share a story, so those after the corrected one move with it.
            // Their references in the main text stay where they are, and a frame moves no other
            // segment.
            for (ZoneWord& z : monPoolSegments) {
                if (&z != segment && z.insere && z.type == segment->type && z.debut2 > segment->debut2) {
                    z.debut2 += decalage;
                    z.fin2 += decalage;
                }
            }
        }
    } else {
        segment->longueur += delta;
        segment->fin += decalage;
        bool apres = false;
        const ZoneWord* precedentNonInsere = segment;
        for (ZoneWord& z : monPoolSegments) {
            if (&z == segment) {
                apres = true;
                continue;
            }
            // Segments before the corrected one keep their place. "After" means in list order,
            // which is why the map must still be sorted when this runs.
            if (!apres) continue;
            if (monDocumentFormulaire || z.type == 1 || z.type == 99) {
                z.debut += decalage;
                z.fin += decalage;
            } else if (EstPiedOuEnTete(z.type) && z.localisation == 1) {
                z.debut = precedentNonInsere->fin;
                z.fin = z.debut + 1;
            } else if (EstPiedOuEnTete(z.type)) {
                z.debut += decalage;
                z.fin += decalage;
            }
            if (!z.insere) precedentNonInsere = &z;
        }
        for (ZoneWord& z : monPoolSegments) {
            if (EstPiedOuEnTete(z.type) && z.localisation != 1) {
                z.debut2 = z.debut;
                z.fin2 = z.fin;
            }
        }
        ZoneWord& dernier = monPoolSegments.back();
        // The end of the last main-text segment is asked of the host again rather than computed,
        // so that small differences do not add up over many corrections.
        if (dernier.type == 1 && !dernier.saute) dernier.fin = DonneFinHistoire(1) + 1;
    }
    return true;
}

void TexteurWordCtrl::RemplaceMot(const UniChaine& texte)
{
    UniChaine hote = texte;
    // The filter works on a copy, so the caller's text stays as it was given.
    ApresLectureTexte(hote);
    if (monDocumentFormulaire) {
        PlageWord plage;
        maRefSelection.DonnePlagePropriete(pPlageTexte, plage);
        ObjetWord section;
        plage.DonneElement(cW130, 1, section);
        // In a form document only a protected section needs the detour through the field's result.
        // Elsewhere the selection is written directly.
        if (!section.EstNul() && section.LisBooleen(p1903)) {
            // Into the form field that holds the selection.
            const int32_t debutWord = maRefSelection.LisDebut2903(), finWord = maRefSelection.LisFin2905();
            for (const ZoneWord& z : monPoolSegments) {
                if (z.debut > debutWord || z.fin < finWord) continue;
                int32_t a = debutWord - z.debut, b = finWord - z.debut;
                // When the agent's own selection lies inside the field it gives the start, and the
                // host's selection gives only the length.
                if (monDebutSelection >= z.debut && z.fin >= maFinSelection) {
                    a = monDebutSelection - z.debut;
                    b = a + (finWord - debutWord);
                }
                EcritChampFormulaire(&z, a, b, hote);
                return;
            }
            // No segment holds the selection: nothing is written, rather than trying the protected
            // text itself.
            return;
        }
    }
    maRefSelection.MetsUniTexte(pTexte, hote);
}

void TexteurWordCtrl::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t position)
{
    if (!monModeCorrecteur) {
        const int32_t s = maRefSelection.LisDebut2903(), e = maRefSelection.LisFin2905();
        // The selection is changed only when its length differs from the one asked. The start was
        // read beforehand, because setting the first bound already moves the selection: from 100,
        // the range [3, 7) gives 103 and 107.
        if (e - s != fin - debut) {
            maRefSelection.MetsEntier(pDebutContenu, s + debut);
            maRefSelection.MetsEntier(pFinContenu, s + fin);
        }
        MontreSelection(static_cast<std::uint32_t>(maRefSelection.LisEnumere(p1545)));
        return;
    }
    try {
        // An empty range at a paragraph's end, or a range past the document's end, has no
        // character of its own to select. The character before is selected and the selection
        // collapsed: for 40 to 40 at the end of a paragraph, [39, 40) is used.
        const bool finDeParagraphe =
            fin > maFinDocument || (debut == fin && debut > 0 && fin == position && DonneFinParagraphe(fin - 1) == fin);
        const int32_t d = finDeParagraphe ? debut - 1 : debut;
        const UniChaine ancien = CopieDe(d, fin);
        monDebutSelection = d;
        maFinSelection = fin;
        std::int32_t s = 0;
        SegmentCarte* segment = SegmentDe(debut, fin, s, finDeParagraphe);
        if (segment == nullptr) return;
        SelectionneDansSegment(segment, d - s, fin - s, true, finDeParagraphe, ancien, true);
    } catch (...) {
    }
}

bool TexteurWordCtrl::IntervalleEstValide(std::int32_t debut, std::int32_t fin, std::int32_t debutLu,
                                          std::int32_t finLu)
{
    // Form documents and ranges read as asked are accepted at once. For the rest, a range that
    // cannot be located in one segment or made in the host is accepted too; only a selection that
    // stands elsewhere refuses it.
    if (monDocumentFormulaire || (debut == debutLu && fin == finLu)) return true;
    std::int32_t s = 0;
    SegmentCarte* segment = SegmentDe(debutLu, finLu, s);
    if (segment == nullptr) return true;
    PlageWord plage;
    DonnePlageWord(segment, debutLu - s, finLu - s, plage, 1, true);
    if (plage.EstNul()) return true;
    const int32_t a = plage.LisEntier(pDebutPlage), b = plage.LisEntier(pFinPlage);
    // The check is made by really selecting the range, so the host's selection has moved when this
    // returns.
    SelectionneDansSegment(segment, debutLu - s, finLu - s, false, false, CopieDe(debutLu, finLu), false);
    return maRefSelection.LisDebut2903() == a && maRefSelection.LisFin2905() == b;
}

void TexteurWordCtrl::MontreSelection(std::uint32_t typeHistoire)
{
    if (EstPiedOuEnTete(static_cast<int32_t>(typeHistoire))) return;
    try {
        const UniChaine texte = maRefSelection.LisTexte(pTexte);
        const int32_t a = maRefSelection.LisDebut2903(), b = maRefSelection.LisFin2905();
        if (b - a <= 254) {
            // Collapsing to the start makes the search find this very occurrence. If it lands
            // elsewhere, the saved bounds are put back, so the selection ends as it began.
            maRefSelection.MetsDebutFin(a, a);
            ObjetWord recherche;
            maRefSelection.DonneObjetPropriete(pRecherche, recherche);
            recherche.EffaceFormat();
            const char* c = texte.PreteCString();
            recherche.Cherche(c != nullptr ? c : "", true, false, false, false, false, true, 0, false, "", 0);
            if (maRefSelection.LisDebut2903() != a || maRefSelection.LisFin2905() != b)
                maRefSelection.MetsDebutFin(a, b);
        }
        maRefApplication.Commande(kSuiteWord, plat::CodeQuatreCar("1113"));
    } catch (...) {
    }
}

// ---- The shared part's operations

bool TexteurWordCtrl::ContientChamps(const ObjetWord& champ, const PlageWord& plage)
{
    return ChampContientChamps(champ, plage);
}

void TexteurWordCtrl::DonnePlageZone(const ZoneWord* zone, int32_t debut, int32_t fin, PlageWord& plage, bool copie)
{
    // The const is cast away because making the range records the skipped positions in the
    // segment.
    DonnePlageWord(const_cast<ZoneWord*>(zone), debut, fin, plage, 2, copie);
}

void TexteurWordCtrl::DonnePlageEntiereZone(const ZoneWord* zone, PlageWord& plage)
{
    DonnePlageSegment(zone, plage);
}

int32_t TexteurWordCtrl::DonneLongueurZoneHote(int32_t type, const ZoneWord*)
{
    return DonneFinHistoire(type);
}

// A field's four bounds from its measure: the code after the field's
// opening mark, the result before its closing one; all -1 when the field
// could not be measured.
void TexteurWordCtrl::BornesDeMesure(bool mesure, const MesureChampWord& m, int32_t& debutCode, int32_t& finCode,
                                     int32_t& debutResultat, int32_t& finResultat)
{
    if (!mesure) {
        debutCode = finCode = debutResultat = finResultat = -1;
        return;
    }
    debutCode = m.debut + 1;
    finCode = debutCode + m.longueurCode;
    finResultat = m.fin;
    debutResultat = finResultat - m.longueurResultat;
}

void TexteurWordCtrl::DonneBornesChamp(const ObjetWord& champ, const PlageWord&, int32_t, int, int32_t,
                                       int32_t& debutCode, int32_t& finCode, int32_t& debutResultat,
                                       int32_t& finResultat)
{
    MesureChampWord m;
    // The field is always measured as one of the main text, whatever range the shared part passes.
    BornesDeMesure(MesureChamp(champ, true, m), m, debutCode, finCode, debutResultat, finResultat);
}

void TexteurWordCtrl::DonneBornesChampImbrique(const ObjetWord& champ, const PlageWord&, int32_t, int,
                                               int32_t& debutCode, int32_t& finCode, int32_t& debutResultat,
                                               int32_t& finResultat)
{
    MesureChampWord m;
    BornesDeMesure(MesureChampImbrique(champ, true, m), m, debutCode, finCode, debutResultat, finResultat);
}

int32_t TexteurWordCtrl::LisTexteZone(ZoneWord* zone, int32_t debut, int32_t fin, UniChaine& texte)
{
    // Emptied first because LisTexteSegment adds to the text it is given.
    texte = UniChaine();
    if (zone == nullptr) return 0;
    // The segment's whole range as the host holds it: its deleted revised
    // text, not yet recorded, is taken out of the length wanted.
    return LisTexteSegment(zone, debut, fin, false, true, texte);
}

void TexteurWordCtrl::FiltreTextePlage(const ZoneWord* zone, const PlageWord& plage, UniChaine& texte)
{
    if (zone == nullptr) {
        FiltreTexte(texte);
        return;
    }
    // A copy is handed on, since preparing the text can make the range again, while the caller's
    // range is const. The placeholders are set before the hyphens are exchanged. Without a zone
    // only that exchange is done.
    PlageWord p(plage);
    PrepareTexteLu(const_cast<ZoneWord*>(zone), p, texte, true);
    FiltreTexte(texte);
}

void TexteurWordCtrl::RemplaceMot(const char* texte)
{
    // The bytes are taken as UTF-8, and a null pointer writes an empty text.
    RemplaceMot(UniChaine(std::string(texte != nullptr ? texte : ""), UniChaine::kCodageUTF8));
}

bool TexteurWordCtrl::SelectionneDansZone(ZoneWord* zone, int32_t debut, int32_t fin, const UniChaine& texteAttendu)
{
    if (zone == nullptr) return false;
    return SelectionneDansSegment(zone, debut, fin, false, false, texteAttendu, true);
}

int32_t TexteurWordCtrl::AjouteSegmentFin(ZoneWord* zone, int32_t longueurHote, const UniChaine& texte)
{
    return NoteEcartRevisions(zone, longueurHote, texte);
}
