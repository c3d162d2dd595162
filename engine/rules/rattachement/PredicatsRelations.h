#pragma once
// The attachment predicates that decide from the relation alone: each
// accepts exactly the relations of its mask (none for RefuseRattachement,
// all of 0 to 15 for AccepteRattachement) and reads neither node. One
// template serves them all; each name below is one instance, listed once
// with its relations.

#include <cstdint>

#include "engine/rules/rattachement/OutilsRattachement.h"

class SArbre;

namespace rattachement {

template <uint16_t kMasque>
bool RelationDuMasque(SArbre* /*tete*/, SArbre* /*dependant*/, int relation)
{
    return RelationParmi(relation, kMasque);
}

}  // namespace rattachement

inline constexpr auto& RefuseRattachement = rattachement::RelationDuMasque<0>;
inline constexpr auto& AccepteRattachement = rattachement::RelationDuMasque<0xFFFF>;
inline constexpr auto& RelationEst0 = rattachement::RelationDuMasque<rattachement::Relations({0})>;
inline constexpr auto& RelationEst1 = rattachement::RelationDuMasque<rattachement::Relations({1})>;
inline constexpr auto& RelationEst2 = rattachement::RelationDuMasque<rattachement::Relations({2})>;
inline constexpr auto& RelationEst3 = rattachement::RelationDuMasque<rattachement::Relations({3})>;
inline constexpr auto& RelationEst4 = rattachement::RelationDuMasque<rattachement::Relations({4})>;
inline constexpr auto& RelationEst6 = rattachement::RelationDuMasque<rattachement::Relations({6})>;
inline constexpr auto& RelationEst7 = rattachement::RelationDuMasque<rattachement::Relations({7})>;
inline constexpr auto& RelationEst1Ou2 = rattachement::RelationDuMasque<rattachement::Relations({1, 2})>;
inline constexpr auto& RelationEst2Ou9 = rattachement::RelationDuMasque<rattachement::Relations({2, 9})>;
inline constexpr auto& RelationEst4Ou6 = rattachement::RelationDuMasque<rattachement::Relations({4, 6})>;
inline constexpr auto& RelationEst6Ou14 = rattachement::RelationDuMasque<rattachement::Relations({6, 14})>;
inline constexpr auto& RelationEst1_3Ou6 = rattachement::RelationDuMasque<rattachement::Relations({1, 3, 6})>;
inline constexpr auto& RelationEst1_4Ou6 = rattachement::RelationDuMasque<rattachement::Relations({1, 4, 6})>;
inline constexpr auto& RelationEst3_6_7Ou11 = rattachement::RelationDuMasque<rattachement::Relations({3, 6, 7, 11})>;
