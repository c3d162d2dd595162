/*
 * Collects, in a set, the numbers of the language-guide entries that one word reading implies,
 * testing its traits, semantic traits, category and lexeme one after the other. The tests are
 * mostly independent, so several entries can come from one reading, and an entry reached twice
 * counts once. A last step maps the value of trait 2678 to an entry through a table built at
 * compile time. The Mot method wraps the free function and copies the set into the caller's array.
 */
#include "engine/words/EntreesGuide.h"

#include <algorithm>
#include <array>

#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/SemantiqueQualifiee.h"

namespace {

constexpr std::array<uint16_t, kNbEntreesGuideVariantes> ConstruitTableVariantes()
{
    // Zero-filled first, so a value without a pair, such as 480, stays 0 and is read as no entry.
    std::array<uint16_t, kNbEntreesGuideVariantes> t{};
    constexpr uint16_t paires[][2] = {
        {475, 869}, {476, 853}, {477, 869}, {478, 869}, {479, 869}, {487, 852}, {488, 869}, {490, 850},
        {491, 853}, {492, 850}, {493, 864}, {494, 865}, {495, 852}, {496, 856}, {497, 861}, {498, 864},
        {499, 857}, {500, 862}, {501, 855}, {502, 849}, {503, 849}, {504, 868}, {505, 861}, {506, 867},
        {507, 858}, {508, 849}, {509, 850}, {510, 862}, {511, 864}, {512, 864}, {513, 861}, {514, 857},
        {515, 864}, {516, 847}, {517, 854}, {523, 869}, {524, 848}, {525, 851}, {526, 864}, {527, 850}};
    // The index is the value less 473: 475 goes to slot 2 and 527 to slot 54, the last one. As the
    // table is evaluated at compile time, a pair outside 473 to 527 stops the build.
    for (const auto& p : paires) t[static_cast<size_t>(p[0] - kPremiereValeurVariante)] = p[1];
    return t;
}

constexpr std::array<uint16_t, kNbEntreesGuideVariantes> kVariantes = ConstruitTableVariantes();

}  // namespace

// This is the definition with external linkage that the header declares. The list must grow with
// kNbEntreesGuideVariantes: slots left without an initialiser would be 0, and their values would
// silently give no entry.
const uint16_t TableEntreesGuideVariantes[kNbEntreesGuideVariantes] = {
#define E(i) kVariantes[i]
    E(0),  E(1),  E(2),  E(3),  E(4),  E(5),  E(6),  E(7),  E(8),  E(9),  E(10), E(11), E(12), E(13),
    E(14), E(15), E(16), E(17), E(18), E(19), E(20), E(21), E(22), E(23), E(24), E(25), E(26), E(27),
    E(28), E(29), E(30), E(31), E(32), E(33), E(34), E(35), E(36), E(37), E(38), E(39), E(40), E(41),
    E(42), E(43), E(44), E(45), E(46), E(47), E(48), E(49), E(50), E(51), E(52), E(53), E(54)
#undef E
};

// Only adds to the set and never clears it, so a caller may gather several readings in one set.
// The verb kind and the flag count in mode 2 alone.
void DonneEntreesGuideDeBase(const Mot& mot, uint8_t mode, uint8_t sorteVerbe, bool drapeau, std::set<uint16_t>& e)
{
    auto* m = const_cast<Mot*>(&mot);
    const uint16_t c = mot.DonneCategorie();
    const auto t = [&mot](uint16_t code) { return mot.ATrait(code); };
    const auto s = [&mot](uint16_t code) { return mot.ATraitSemantique(code); };

    if (t(60) || t(61) || t(62)) e.insert(273);
    if (t(1180)) e.insert(183);
    if (s(1641)) e.insert(161);
    if (t(1421) && !t(346)) e.insert(425);
    if (t(2020)) e.insert(169);
    if (c == 10) e.insert(454);
    if (t(1183) || t(1184)) e.insert(t(2146) ? 710 : 703);
    if (s(1717)) e.insert(t(1430) ? 484 : 718);
    if (s(1460)) e.insert(176);
    if (s(1701)) e.insert(184);
    if (t(19) || t(18)) e.insert(c == 51 ? 568 : 569);
    if (c == 151 || c == 205 || c == 208) {
        if (mode != 2) {
            if (m->AParticipeInvariable(false)) e.insert(480);
        } else {
            // One entry at most comes from this chain, and its order decides: with kind 1 and the
            // flag set, an invariable participle gives 480, otherwise the flag gives 474, and 466
            // is not reached. Kind 0 without the flag gives nothing.
            if (sorteVerbe != 0 && m->AParticipeInvariable(false))
                e.insert(480);
            else if (drapeau)
                e.insert(474);
            else if (sorteVerbe == 2)
                e.insert(467);
            else if (sorteVerbe == 1)
                e.insert(466);
            if (mot.EstLexie(lexie::laisser)) e.insert(860);
            if (mot.EstLexie(lexie::faire)) e.insert(478);
            if (mot.EstLexie(lexie::voir) || t(1330) || t(1329)) e.insert(477);
            if (t(2665)) e.insert(459);
            if (t(2666) && t(2667)) e.insert(458);
        }
        if (t(1427)) e.insert(151);
        // These lexeme tests hold in each mode. In mode 2 with kind 1, «avoir» reaches 466 a
        // second time, which the set absorbs.
        if (mot.EstLexie(lexie::avoir)) e.insert(466);
        if (mot.EstLexie(lexie::etre)) {
            e.insert(467);
            if (mot.DonneModesCourants() == 2 && mot.DonneTempsCourants() == 1 && mot.DonnePersonnesCourantes() == 4)
                e.insert(222);
        }
        // Trait 1350 holds entry 421 back only in mode 2 with a nonzero kind; the same reading
        // asked in another mode receives it.
        if (t(2423) && !t(1280) && !(mode == 2 && sorteVerbe != 0 && t(1350))) e.insert(421);
    }
    if (c == 73) e.insert(733);
    if (c == 69) e.insert(851);
    if (t(996)) e.insert(190);
    if (t(1150) || t(1136) || t(1135)) e.insert(262);
    if (c == 68) {
        // Trait 1217 alone gives 139; together with 1213 it gives both 140 and 139.
        if (t(1215) || t(1216) || (t(1217) && t(1213))) e.insert(140);
        if (t(1415) && t(346)) e.insert(707);
        if (t(1217)) e.insert(139);
        if (s(1524) && !mot.ATraitSemantiqueQualifie(1645, 0) && !s(1811)) e.insert(350);
    }
    switch (c) {
        case 188: e.insert(749); break;
        case 176: e.insert(611); break;
        case 177: e.insert(615); break;
        case 179: e.insert(616); break;
        case 185: e.insert(609); break;
        case 187: e.insert(610); break;
        case 184: e.insert(584); break;
        // Trait 1233 is tested before 1232, so a reading with both gives 604; one with neither
        // gives 602, as categories 181 and 183 do.
        case 180: e.insert(t(1233) ? 604 : t(1232) ? 603 : 602); break;
        case 181:
        case 183: e.insert(602); break;
        case 66: e.insert(366); break;
        case 2: e.insert(259); break;
        case 43: e.insert(483); break;
        case 61:
        case 58: e.insert(511); break;
        case 62:
        case 59: e.insert(528); break;
        default: break;
    }
    if (t(2678)) {
        const int v = mot.DonneValeurTrait(2678);
        // With trait 1273 the table is not consulted: 495 gives 856 here where the table has 852,
        // and a value not listed here, such as 498, gives nothing.
        if (t(1273)) {
            if (v == 495 || v == 496) e.insert(856);
            if (v == 499 || v == 514) e.insert(857);
            if (v == 507) e.insert(858);
            if (v == 524) e.insert(848);
            if (v == 525) e.insert(851);
        } else if (v >= kPremiereValeurVariante && v < kPremiereValeurVariante + kNbEntreesGuideVariantes) {
            // The range test above keeps the index inside the table: 495 reads slot 22, which
            // holds 852.
            const uint16_t entree = TableEntreesGuideVariantes[v - kPremiereValeurVariante];
            if (entree != 0) e.insert(entree);
        }
    }
}

int32_t Mot::DonneEntreesGuideDeBase(uint16_t* entrees, int32_t nombreMax, uint8_t mode, uint8_t sorteVerbe,
                                     bool drapeau)
{
    // An ordered set, so the caller receives the entries in ascending order without duplicates.
    std::set<uint16_t> ensemble;
    ::DonneEntreesGuideDeBase(*this, mode, sorteVerbe, drapeau, ensemble);
    // A set larger than the caller's array is a failure: nothing is given.
    if (static_cast<int32_t>(ensemble.size()) > nombreMax || (entrees == nullptr && !ensemble.empty())) return -1;
    // A null array gets this far only with an empty set, where nothing is written and the result
    // is 0, distinct from the -1 of a failure.
    std::copy(ensemble.begin(), ensemble.end(), entrees);
    return static_cast<int32_t>(ensemble.size());
}
