/*
 * Serves the correction tools on a document held by a scriptable host, addressed by name through
 * Apple events. The host counts characters and the tools count Mac Roman bytes, and a character
 * may give several bytes, so a local copy of the text in slices goes with a position map that is
 * filled only as positions are asked for. Preparation and synchronisation read the copy again and
 * reset the map. Corrections are written to the host first, then to the copy, and the map is
 * dropped from the change on. Footnote numbers are masked in the blocks handed out, without
 * changing their length.
 */
#include "connectors/text/hosts/TexteurScript.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/core/UtilAE.h"

namespace {

constexpr plat::OSType C(const char* t)
{
    return plat::CodeQuatreCar(t);
}

// An entry of the map not computed yet. (A host character that gives no
// byte makes the difference negative, so -1 is a value like any other.)
constexpr std::int64_t kNonPose = INT64_MIN;

constexpr plat::OSType kDocument = C("docu");
constexpr plat::OSType kTexte = C("ctxt");
constexpr plat::OSType kCaractere = C("cha ");
constexpr plat::OSType kNote = C("cFtn");

// The map's list holds pointers, so a difference travels in the bits of one that is never
// dereferenced. kNonPose keeps its value only where intptr_t has 64 bits.
void* EnPointeur(std::int64_t v)
{
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(v));
}

}  // namespace

// The slices in mesTranches point into the heap monTasTranches, so the two are replaced together
// wherever the text is read again; swapping one alone would leave dangling bytes.
TexteurScript::TexteurScript() : AgentTexteur(kCodeTexteur), monTasTranches(std::make_unique<Tas>(4, 4)) {}

TexteurScript::~TexteurScript() = default;

// The specifier is built from monNomDocument, so the name must be set first. Exceptions are let
// through: the factory in EnregistreFamilleScript turns them into a null agent.
void TexteurScript::Initialise(const plat::ProcessSerialNumber& psn, const char* nom)
{
    monPSN = psn;
    UtilAE::CreeAdresseClient(psn, monAdresse);
    MetsNomDocument(nom != nullptr ? nom : "");
    monDocument.Vide();
    UtilAE::CreeSpecNomSansConteneur(kDocument, monNomDocument.c_str(), monDocument);
}

std::int32_t TexteurScript::DonneLongueurTranche(std::int32_t i) const
{
    auto it = mesTranches.begin();
    for (std::int32_t k = 0; k < i && it != mesTranches.end(); ++k) ++it;
    return it != mesTranches.end() ? it->longueur : 0;
}

std::int32_t TexteurScript::DonneLongueurLocaleTotale() const
{
    std::int32_t n = 0;
    for (const Tranche& t : mesTranches) n += t.longueur;
    return n;
}

// Copies the bytes [debut, fin), counted from 0, across slice borders. With slices of 100 and 50
// bytes, the range 90 to 110 takes 10 bytes from each. At most taille - 1 bytes are copied and a
// NUL follows them, so a caller wanting n bytes must give n + 1. A null or empty buffer is left
// untouched.
std::int32_t TexteurScript::CopieTexte(std::int32_t debut, std::int32_t fin, char* tampon, std::int32_t taille) const
{
    if (tampon == nullptr || taille <= 0) return 0;
    std::int32_t n = 0;
    debut = std::max(debut, 0);
    std::int32_t base = 0;
    for (const Tranche& t : mesTranches) {
        if (base + t.longueur > debut && base < fin) {
            const std::int32_t a = std::max(debut, base) - base;
            const std::int32_t b = std::min(fin, base + t.longueur) - base;
            const std::int32_t k = std::min(b - a, taille - 1 - n);
            if (k > 0) {
                std::memcpy(tampon + n, t.octets + a, static_cast<std::size_t>(k));
                n += k;
            }
            if (n >= taille - 1) break;
        }
        base += t.longueur;
        if (base >= fin) break;
    }
    tampon[n] = '\0';
    return n;
}

// Reads host characters i to j, counted from 1 and both included. A failed event and an empty
// answer both give an empty string, which the readers below take as the end of the text.
std::string TexteurScript::LisCaracteres(std::int32_t i, std::int32_t j)
{
    if (i < 1 || j < i) return std::string();
    try {
        StAEDescriptor spec, r;
        UtilAE::CreeSpecIntervalle(i, j, kCaractere, monDocument, kTexte, spec);
        UtilAE::DonneDonnees(monAdresse, spec, r, plat::typeChar);
        const std::vector<std::uint8_t>& d = static_cast<const AEDesc&>(r).Donnees();
        // An answer longer than the range can account for is cut. With the clamp on maLongueurHote
        // in LisTexte, this keeps the byte totals within 32 bits.
        const std::size_t borne = static_cast<std::size_t>(j - i + 1) * kOctetsParCaractere;
        std::string s(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(std::min(d.size(), borne)));
        // A NUL would end the C strings the text goes through.
        std::replace(s.begin(), s.end(), '\0', ' ');
        return s;
    } catch (...) {
        return std::string();
    }
}

// Fills the caller's list and heap, so the old text stays usable until the caller swaps them in.
// maLongueurHote, however, is overwritten at once: from here on the map's searches are bounded by
// the new host length even though the old slices are still in place.
void TexteurScript::LisTexte(std::list<Tranche>& tranches, Tas& tas)
{
    tranches.clear();
    maLongueurHote = static_cast<std::int32_t>(
        std::clamp<long>(UtilAE::CompteCaracteres(monAdresse, monDocument), 0, INT32_MAX / kOctetsParCaractere));
    for (std::int32_t i = 1; i <= maLongueurHote;) {
        const std::int32_t j = std::min(maLongueurHote, i + kTrancheHote - 1);
        const std::string s = LisCaracteres(i, j);
        if (s.empty()) break;
        Tranche t;
        t.longueur = static_cast<std::int32_t>(s.size());
        // The spare room lets CorrigeDansTexteur lengthen a slice in place. The extra byte
        // allocated below is for the NUL and is not counted in capacite.
        t.capacite = t.longueur + kMargeTranche;
        t.octets = static_cast<char*>(tas.Alloue(static_cast<std::uint64_t>(t.capacite) + 1));
        std::memcpy(t.octets, s.data(), s.size());
        t.octets[t.longueur] = '\0';
        tranches.push_back(t);
        // A slice shorter than asked ends the reading.
        if (t.longueur < kTrancheHote) break;
        i = j + 1;
    }
}

// ---- The position map

bool TexteurScript::EstPose(std::int32_t p)
{
    return p >= 0 && p < monNbDecalages && Entree(p) != kNonPose;
}

// Entry p is p minus the number of the host character in which local byte p ends or lies. If three
// characters give 1, 3 and 1 bytes, entries 0 to 5 are 0, 0, 0, 1, 2, 2: bytes 2, 3 and 4 all lead
// back to character 2. Outside the map the answer is kNonPose, as for an entry not computed.
std::int64_t TexteurScript::Entree(std::int32_t p)
{
    if (p < 0 || p >= monNbDecalages) return kNonPose;
    return static_cast<std::int64_t>(
        reinterpret_cast<std::intptr_t>(*mesDecalages.DonneElement(static_cast<std::uint32_t>(p))));
}

void TexteurScript::MetsEntree(std::int32_t p, std::int64_t e)
{
    if (p < 0 || p >= monNbDecalages) return;
    *mesDecalages.DonneElement(static_cast<std::uint32_t>(p)) = EnPointeur(e);
}

// Keeps the entries below n and forgets the rest; a negative n forgets everything. The new local
// text and maLongueurHote must be in place before the call, since they fix the size of the map and
// its last entry.
void TexteurScript::ReinitialiseDecalages(std::int32_t n)
{
    const std::int32_t fin = FinLocale();
    monNbDecalages = fin + 1;
    mesDecalages.Reserve(static_cast<std::uint32_t>(monNbDecalages));
    const std::int32_t de = n < 0 ? 0 : n;
    // The lengths known end where the map is kept.
    std::erase_if(mesLongueursLocales, [de](const auto& p) { return p.second >= de; });
    if (de < monNbDecalages) mesDecalages.Remplis(EnPointeur(kNonPose), de, monNbDecalages - 1);
    // Both ends are known without asking the host: nothing matches nothing, and the whole local
    // text matches the whole host text. Entry 0 also stops the backward walk in CherchePosHote.
    MetsEntree(0, 0);
    MetsEntree(fin, static_cast<std::int64_t>(fin) - maLongueurHote);
}

// Counts the bytes given by the first n host characters, reading them from the host again from the
// start. That is costly on a long text, hence the memory in mesLongueursLocales. It must stop on a
// short slice exactly as LisTexte does, or its lengths would not match the local copy.
std::int32_t TexteurScript::LongueurLocale(std::int32_t n)
{
    n = std::min(n, maLongueurHote);
    if (n <= 0) return 0;
    if (const auto connue = mesLongueursLocales.find(n); connue != mesLongueursLocales.end()) return connue->second;
    std::int64_t total = 0;
    for (std::int32_t i = 1; i <= n;) {
        const std::int32_t j = std::min(n, i + kTrancheHote - 1);
        const std::int32_t k = static_cast<std::int32_t>(LisCaracteres(i, j).size());
        total += k;
        if (k < kTrancheHote) break;
        i = j + 1;
    }
    // The result serves as an index into the map, so it may not pass the local end even if the
    // host's text has grown since it was read.
    const auto l = static_cast<std::int32_t>(std::min<std::int64_t>(total, FinLocale()));
    mesLongueursLocales[n] = l;
    return l;
}

// Stores one measured pair and deduces from its neighbours what it can, because each entry filled
// here spares a measurement on the host.
void TexteurScript::Enregistre(std::int32_t p, std::int64_t e)
{
    if (p < 0 || p >= monNbDecalages) return;
    // A run of the same difference since an earlier entry: one-byte
    // characters all along.
    std::int32_t i = -1;
    for (std::int32_t k = 0; k < monNbDecalages; ++k) {
        if (Entree(k) == e) {
            i = k;
            break;
        }
    }
    if (i >= 0) {
        // With entry 0 at 0, learning that entry 5 is 0 too sets entries 1 to 4 to 0 in one go.
        for (std::int32_t k = std::min(i, p); k <= std::max(i, p); ++k) MetsEntree(k, e);
    } else {
        MetsEntree(p, e);
    }
    // Behind: the nearest set entry k places back, when it is e - (k - 1),
    // ends the character before the one of k bytes that p ends.
    for (std::int32_t k = 1; k <= 5 && p - k >= 0; ++k) {
        if (!EstPose(p - k)) continue;
        // For example, p = 4 with e = 2 is character 2. If entry 1 is 0, it is character 1, so
        // character 2 takes three bytes and entries 2 and 3 become 0 and 1, both leading to
        // character 2.
        if (k >= 2 && Entree(p - k) == e - (k - 1)) {
            for (std::int32_t m = 1; m < k; ++m) MetsEntree(p - k + m, e - k + m);
        }
        break;
    }
    // Ahead: the nearest set entry k places on, when it is e + k - 1, ends
    // the host character of k bytes that follows p.
    for (std::int32_t k = 1; k <= 5 && p + k < monNbDecalages; ++k) {
        if (!EstPose(p + k)) continue;
        if (k >= 2 && Entree(p + k) == e + k - 1) {
            for (std::int32_t m = 1; m < k; ++m) MetsEntree(p + m, e + m - 1);
        }
        break;
    }
}

// Turns a count of host characters into a count of local bytes. It also feeds the map:
// CherchePosHote relies on this side effect to see its target entry filled in.
std::int32_t TexteurScript::LocalPour(std::int32_t h)
{
    const std::int32_t l = LongueurLocale(h);
    // A pair the map holds already teaches it nothing.
    if (!EstPose(l) || Entree(l) != static_cast<std::int64_t>(l) - h) Enregistre(l, static_cast<std::int64_t>(l) - h);
    return l;
}

// Gives the host character holding local byte p, both counted from 1; 0 means before the text.
// Callers with a range [debut, fin) therefore ask for debut + 1 and fin.
std::int32_t TexteurScript::HotePour(std::int32_t p)
{
    // A host whose answers do not agree (lengths that change between two
    // reads) could lead the search past its text: the answer stays in it.
    return std::clamp(CherchePosHote(p), 0, std::max(maLongueurHote, 0));
}

// Closes in on p from both sides. Take characters of 1, 3, 1, 1 and 1 bytes and p = 3 on a fresh
// map. The first guess, one byte per character, is a = 3, which measures 5 bytes: too far. The
// lower bound becomes b = 1, measuring 1 byte. The next guess, a = 2, measures 4 bytes, and
// Enregistre then fills entries 2 and 3. Entry 3 is 1, so the answer is character 2.
std::int32_t TexteurScript::CherchePosHote(std::int32_t p)
{
    if (p <= 0 || monNbDecalages == 0) return 0;
    p = std::min(p, monNbDecalages - 1);
    if (EstPose(p)) return static_cast<std::int32_t>(p - Entree(p));
    std::int64_t i = p - 1;
    while (i > 0 && !EstPose(static_cast<std::int32_t>(i))) --i;
    std::int64_t b = i - (EstPose(static_cast<std::int32_t>(i)) ? Entree(static_cast<std::int32_t>(i)) : 0);
    std::int64_t a = INT32_MAX;
    // a goes down at every turn: the search ends within the host's length.
    do {
        a = std::min({b + (p - i), static_cast<std::int64_t>(maLongueurHote), a - 1});
        if (a <= 0) return 0;
        const std::int32_t la = LocalPour(static_cast<std::int32_t>(a));
        if (la <= p) return static_cast<std::int32_t>(a);
        if (EstPose(p)) break;
        // Going back la - p characters removes at least as many bytes when each gives one or more,
        // so this b does not overshoot p. The b + 1 makes the lower bound advance even when that
        // estimate does not.
        b = std::max(b + 1, a + p - la);
        i = LocalPour(static_cast<std::int32_t>(std::min<std::int64_t>(b, INT32_MAX)));
        // The previous b fell short of p and this one reaches it, so byte p belongs to character
        // b.
        if (i >= p) return static_cast<std::int32_t>(b);
    } while (!EstPose(p));
    return static_cast<std::int32_t>(p - Entree(p));
}

// ---- Footnote references

bool TexteurScript::EstExposant(std::int32_t h)
{
    return h >= 1 && UtilAE::EstExposant(monAdresse, monDocument, h, h);
}

// Reads the number shown by a single host character, which may give several digits. At most 8 are
// taken, so the value fits 32 bits; no leading digit gives 0, which the callers treat as no
// number.
std::uint32_t TexteurScript::NombreDe(std::int32_t h)
{
    const std::string s = LisCaracteres(h, h).substr(0, 8);
    std::uint32_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        n = n * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return n;
}

// Needs maVersionHote, which Prepare reads just before. When its third byte is 32 or more, the
// notes are counted only if AUneNote finds one; otherwise the count stays 0 and masking is skipped
// altogether.
void TexteurScript::CompteNotes()
{
    monNbNotes = 0;
    const std::uint8_t troisieme = static_cast<std::uint8_t>((maVersionHote >> 8) & 0xFF);
    if (troisieme < 32 || UtilAE::AUneNote(monAdresse, monDocument))
        monNbNotes = static_cast<std::uint32_t>(std::max(0L, UtilAE::CompteObjets(monAdresse, kNote, monDocument)));
}

// Overwrites the digits of footnote references with byte 7, one for one, so that positions in the
// block still match the text. References are expected in rising order: while 12 is awaited,
// "mot12" ends in two bytes 7 and 13 is awaited next. The awaited number is kept from one call to
// the next, so the order in which blocks are asked for matters.
void TexteurScript::MasqueAppelsNotes(char* bloc, std::int32_t debut, std::int32_t n)
{
    if (monNbNotes == 0 || bloc == nullptr) return;
    std::string attendu = std::to_string(monNumeroNote);
    for (std::int32_t k = 0; k < n && monNumeroNote <= monNbNotes; ++k) {
        if (bloc[k] < '0' || bloc[k] > '9') continue;
        const std::int32_t position = debut + k + 1;
        // 0 means the numbering is not known yet. The first superscript digit whose number is
        // between 1 and monNbNotes, and is spelled the same in the block, sets it; any other
        // leaves it at 0 and the scan goes on.
        if (monNumeroNote == 0) {
            const std::int32_t h = HotePour(position);
            if (!EstExposant(h)) continue;
            monNumeroNote = NombreDe(h);
            if (monNumeroNote == 0 || monNumeroNote > monNbNotes) {
                monNumeroNote = 0;
                continue;
            }
            attendu = std::to_string(monNumeroNote);
            if (bloc + k + attendu.size() > bloc + n || std::memcmp(bloc + k, attendu.data(), attendu.size()) != 0) {
                monNumeroNote = 0;
                continue;
            }
            mesAppelsNotes.insert(std::upper_bound(mesAppelsNotes.begin(), mesAppelsNotes.end(), position), position);
        } else {
            if (k + static_cast<std::int32_t>(attendu.size()) > n ||
                std::memcmp(bloc + k, attendu.data(), attendu.size()) != 0)
                continue;
            // A digit right before belongs to another number.
            if (k > 0 && bloc[k - 1] >= '0' && bloc[k - 1] <= '9') continue;
            // mesAppelsNotes is sorted and holds the position, from 1, of each reference's first
            // digit. Past the last one known, the host is asked whether the digit is superscript;
            // before it, only a position already listed is accepted, which spares the question.
            const auto suivant = std::lower_bound(mesAppelsNotes.begin(), mesAppelsNotes.end(), position);
            if (suivant == mesAppelsNotes.end()) {
                if (!EstExposant(HotePour(position))) continue;
                mesAppelsNotes.push_back(position);
            } else if (*suivant != position) {
                continue;
            }
        }
        const std::int32_t chiffres = static_cast<std::int32_t>(attendu.size());
        for (std::int32_t d = 0; d < chiffres && k + d < n; ++d) bloc[k + d] = 7;
        // The loop adds the last step itself.
        k += chiffres - 1;
        ++monNumeroNote;
        attendu = std::to_string(monNumeroNote);
    }
}

// ---- Preparation and synchronisation

void TexteurScript::Prepare()
{
    maVersionHote = UtilAE::DonneVersionApplication(monAdresse);
    CompteNotes();
    monNumeroNote = 0;
    mesAppelsNotes.clear();
    auto tas = std::make_unique<Tas>(4, 4);
    std::list<Tranche> tranches;
    LisTexte(tranches, *tas);
    mesTranches.swap(tranches);
    monTasTranches = std::move(tas);
    maFinDocument = FinLocale();
    std::int32_t debut = monDebutSelection, fin = maFinSelection;
    bool selection = false;
    try {
        StAEDescriptor sele, r;
        UtilAE::CreeSpecPropriete(C("sele"), monDocument, sele);
        UtilAE::DonnePropriete(monAdresse, sele, r, C("ofse"), plat::typeSInt32);
        const std::int32_t ofse = UtilAE::LisEntierDesc(r);
        UtilAE::DonnePropriete(monAdresse, sele, r, C("leng"), plat::typeSInt32);
        const std::int32_t leng = UtilAE::LisEntierDesc(r);
        // ofse and leng count host characters, so they are held aside here. They can become local
        // positions only once the map has been reset for the new text, below.
        debut = ofse;
        fin = ofse + std::max(leng, 0);
        selection = true;
    } catch (...) {
        // The selection stays as it was.
    }
    ReinitialiseDecalages(-1);
    if (selection) {
        monDebutSelection = LocalPour(debut);
        maFinSelection = LocalPour(fin);
    }
}

bool TexteurScript::InitPourCorrecteur()
{
    try {
        Prepare();
    } catch (...) {
        return false;
    }
    return AgentTexteur::InitPourCorrecteur();
}

void TexteurScript::InitPourOutils()
{
    try {
        Prepare();
    } catch (...) {
    }
    AgentTexteur::InitPourOutils();
}

// Compares the new host text with the old copy and keeps what was learnt about their common
// beginning, so that a change near the end does not cost a full measurement of the map.
void TexteurScript::SynchronisePositions()
{
    auto tas = std::make_unique<Tas>(4, 4);
    std::list<Tranche> nouvelles;
    LisTexte(nouvelles, *tas);
    std::int32_t finNouvelle = 0;
    for (const Tranche& t : nouvelles) finNouvelle += t.longueur;
    // d: 1 + the leading bytes the old and the new text share.
    std::int32_t d = 1;
    {
        auto a = mesTranches.begin();
        auto b = nouvelles.begin();
        std::int32_t ia = 0, ib = 0;
        while (a != mesTranches.end() && b != nouvelles.end()) {
            if (ia >= a->longueur) {
                ++a;
                ia = 0;
                continue;
            }
            if (ib >= b->longueur) {
                ++b;
                ib = 0;
                continue;
            }
            if (a->octets[ia] != b->octets[ib]) break;
            ++d;
            ++ia;
            ++ib;
        }
    }
    // What was measured over bytes from d on was measured on the old text.
    std::erase_if(mesLongueursLocales, [d](const auto& p) { return p.second >= d; });
    // The first differing byte may fall inside a character of several bytes whose first bytes
    // agree by chance. d moves back to that character's first byte, so that no entry in the middle
    // of a replaced character is kept. The old map is still needed for this, hence its place
    // before the reset.
    if (d > 1 && d <= finNouvelle && d < monNbDecalages) {
        const std::int32_t h = HotePour(d);
        while (d > 1 && HotePour(d - 1) == h) --d;
    }
    mesTranches.swap(nouvelles);
    monTasTranches = std::move(tas);
    maFinDocument = finNouvelle;
    // Entries 0 to d - 1 describe only shared bytes and stay valid. If "abc" became "abd", d is 3
    // and entries 0 to 2 are kept.
    ReinitialiseDecalages(d);
    CompteNotes();
    monNumeroNote = 0;
    // References from the change on are forgotten. The numbering resumes from the last one kept,
    // read again from the host since notes may have been renumbered; if it is no longer
    // superscript, the whole list is dropped and the search starts over.
    mesAppelsNotes.erase(std::lower_bound(mesAppelsNotes.begin(), mesAppelsNotes.end(), d), mesAppelsNotes.end());
    if (!mesAppelsNotes.empty()) {
        const std::int32_t h = HotePour(mesAppelsNotes.back());
        if (EstExposant(h)) {
            monNumeroNote = NombreDe(h);
        } else {
            mesAppelsNotes.clear();
        }
    }
    // Only the start of the selection is refreshed, and only for the tools; the corrector's
    // positions are left alone.
    if (!monPourCorrecteur) {
        // A selection that cannot be read leaves the start as it was.
        try {
            StAEDescriptor sele, r;
            UtilAE::CreeSpecPropriete(C("sele"), monDocument, sele);
            UtilAE::DonnePropriete(monAdresse, sele, r, C("ofse"), plat::typeSInt32);
            monDebutSelection = LocalPour(UtilAE::LisEntierDesc(r));
        } catch (...) {
        }
    }
}

// An exception raised during the cutting stops here and counts as a failure, so none reaches the
// caller. DecoupeBlocEnPhrases does the same with 0 sentences.
bool TexteurScript::DecoupeTexteEnPhrases(CtrlCorrecteur* ctrl, ListeD* cellules, Liste* delimiteurs, Tas* tas)
{
    try {
        return AgentTexteur::DecoupeTexteEnPhrases(ctrl, cellules, delimiteurs, tas);
    } catch (...) {
        return false;
    }
}

std::int32_t TexteurScript::DecoupeBlocEnPhrases(Tas* tas, PhraseBloc*** phrases, int sens, Liste* marques,
                                                 Tas* tasMarques, bool zoneConnue)
{
    try {
        return AgentTexteur::DecoupeBlocEnPhrases(tas, phrases, sens, marques, tasMarques, zoneConnue);
    } catch (...) {
        return 0;
    }
}

// Limits the range to the local text and gives an empty string when nothing is left. Masking is
// done on the temporary buffer, so the slices keep the real digits for CorrigeDansTexteur to send
// back.
void TexteurScript::DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    texte = UniChaine();
    debut = std::max(debut, 0);
    fin = std::min(fin, FinLocale());
    if (fin <= debut) return;
    std::vector<char> tampon(static_cast<std::size_t>(fin - debut) + 1);
    const std::int32_t n = CopieTexte(debut, fin, tampon.data(), static_cast<std::int32_t>(tampon.size()));
    MasqueAppelsNotes(tampon.data(), debut, n);
    texte = UniChaine(tampon.data(), UniChaine::kCodageMacRoman, n);
}

void TexteurScript::DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte)
{
    DonneBloc(debut, fin, texte);
}

// A negative start means the tokens gave no range: the selection and the front application are
// then left as they are.
void TexteurScript::SelectionneMotDansPhrase(CellulePhrase* cellule, std::int16_t index, std::int16_t dernier)
{
    if (cellule == nullptr) return;
    std::int32_t debut = 0, fin = 0;
    DonnePlageJetons(*cellule, index, dernier, debut, fin);
    if (debut < 0) return;
    SelectionneIntervalle(debut, fin, -1);
    RendsLaMainAuTexteur(kModuleCorrecteur);
}

void TexteurScript::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t)
{
    monDebutSelection = debut;
    maFinSelection = fin;
    const std::int32_t h1 = HotePour(debut + 1);
    const std::int32_t h2 = HotePour(fin);
    if (h1 < 1) return;
    // For an empty range inside the text, h2 is the character before h1; an end of h1 - 1 then
    // stands for an insertion point.
    UtilAE::SelectionneObjet(monAdresse, monDocument, h1, std::max(h1 - 1, h2), kTexte, kTexte);
}

// Changes the host's selection only, not the local copy, which catches up when
// SynchronisePositions compares the texts.
void TexteurScript::RemplaceMot(const UniChaine& texte)
{
    try {
        StAEDescriptor valeur;
        UtilAE::CreeDescTexte(texte.PreteCString(UniChaine::kCodageMacRoman), valeur);
        UtilAE::MetsPropriete(monAdresse, monDocument, valeur, C("sele"));
    } catch (...) {
        // Seen at the next synchronisation.
    }
}

// A document whose index cannot be read under its name counts as dead. The probe also acts: a
// living document at index 2 or beyond is sent a select event.
bool TexteurScript::DocEstMort()
{
    long index = -1;
    try {
        StAEDescriptor r;
        UtilAE::DonnePropriete(monAdresse, monDocument, r, C("pidx"), plat::typeSInt32);
        index = UtilAE::LisEntierDesc(r);
    } catch (...) {
        index = -1;
    }
    if (index < 0) return true;
    if (index >= 2) UtilAE::EnvoieEvenementSimple(monAdresse, monDocument, C("slct"), C("misc"));
    return false;
}

void TexteurScript::RetourneAuTexteur()
{
    UtilAE::EnvoieEvenementSimple(monAdresse, AEDesc(), C("actv"), C("misc"));
}

// Replaces the bytes [debut, fin) in the host, then in the local copy. A refusal before or during
// the sending returns false with the copy unchanged.
bool TexteurScript::CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t, std::int32_t delta,
                                       const UniChaine& texte, bool)
{
    const std::int32_t finLocale = FinLocale();
    if (debut < 0 || fin < debut || fin > finLocale) return false;
    const std::string remplacement = texte.PreteCString(UniChaine::kCodageMacRoman);
    const std::int32_t h1 = HotePour(debut + 1);
    const std::int32_t h2 = HotePour(fin);
    if (h1 < 1) return false;
    // Whole host characters.
    std::int32_t s = debut + 1;
    while (s > 1 && HotePour(s - 1) == h1) --s;
    std::int32_t e = fin;
    while (e < finLocale && HotePour(e + 1) == h2) ++e;
    std::string envoi;
    if (s <= debut) {
        std::vector<char> avant(static_cast<std::size_t>(debut - s + 2));
        const std::int32_t k = CopieTexte(s - 1, debut, avant.data(), static_cast<std::int32_t>(avant.size()));
        envoi.append(avant.data(), static_cast<std::size_t>(k));
    }
    envoi += remplacement;
    if (e > fin) {
        std::vector<char> apres(static_cast<std::size_t>(e - fin + 1));
        const std::int32_t k = CopieTexte(fin, e, apres.data(), static_cast<std::int32_t>(apres.size()));
        envoi.append(apres.data(), static_cast<std::size_t>(k));
    }
    try {
        StAEDescriptor spec, valeur;
        // An end just before h1 makes an empty range, so a pure insertion between two characters
        // overwrites neither.
        UtilAE::CreeSpecIntervalle(h1, std::max(h2, h1 - 1), kCaractere, monDocument, kTexte, spec);
        UtilAE::CreeDescTexte(envoi.c_str(), valeur);
        StAppleEvent ae(C("core"), C("setd"), monAdresse);
        ae.AjouteParametre(plat::keyDirectObject, spec);
        ae.AjouteParametre(C("data"), valeur);
        ae.Envoie(1);
    } catch (...) {
        return false;
    }
    // The local text: in place when the range lies in one slice with room.
    const std::int32_t n = static_cast<std::int32_t>(remplacement.size());
    bool fait = false;
    std::int32_t base = 0;
    for (Tranche& t : mesTranches) {
        if (debut >= base && fin <= base + t.longueur) {
            const std::int32_t nouvelle = t.longueur - (fin - debut) + n;
            // A range spread over two slices, or a slice without enough spare room, leaves fait
            // false, and the text is read again below. That reading comes after the sending, so it
            // already holds the correction.
            if (nouvelle <= t.capacite) {
                char* p = t.octets + (debut - base);
                // The tail moves before the replacement is copied in, or a longer word would
                // overwrite it. Source and destination may overlap, hence memmove.
                std::memmove(p + n, t.octets + (fin - base), static_cast<std::size_t>(base + t.longueur - fin));
                std::memcpy(p, remplacement.data(), static_cast<std::size_t>(n));
                t.longueur = nouvelle;
                t.octets[t.longueur] = '\0';
                fait = true;
            }
            break;
        }
        base += t.longueur;
    }
    if (!fait) {
        auto tas = std::make_unique<Tas>(4, 4);
        std::list<Tranche> tranches;
        LisTexte(tranches, *tas);
        mesTranches.swap(tranches);
        monTasTranches = std::move(tas);
    }
    // The map from the change on is computed again when asked.
    maLongueurHote = static_cast<std::int32_t>(std::max(0L, UtilAE::CompteCaracteres(monAdresse, monDocument)));
    ReinitialiseDecalages(s);
    if (delta != 0) {
        // The stored references from fin on move with the text. They shift by the same amount, so
        // the list stays sorted for the binary searches.
        auto it = std::lower_bound(mesAppelsNotes.begin(), mesAppelsNotes.end(), fin);
        for (; it != mesAppelsNotes.end(); ++it) *it += delta;
    }
    return true;
}

// Registers one preparer under the catch-all signature, leaving the choice to the version rule.
// call_once makes repeated calls harmless.
void EnregistreFamilleScript()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        EntreePreparateur e;
        e.signature = kSignatureToutHote;
        e.code = TexteurScript::kCodeTexteur;
        e.regleVersion = [](const ContexteRequete& ctx) { return VersionDans(ctx.version, 300, 400); };
        // The key of the request serves as the document's name. The caller owns the agent
        // returned; if the initialisation throws, the agent is deleted and null is returned.
        e.fabrique = [](const ContexteRequete& ctx, const std::string& cle) -> AgentTexteur* {
            auto* agent = new TexteurScript();
            try {
                agent->Initialise(ctx.psn, cle.c_str());
            } catch (...) {
                delete agent;
                return nullptr;
            }
            return agent;
        };
        EnregistrePreparateur(std::move(e));
    });
}
