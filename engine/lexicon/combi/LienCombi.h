#pragma once
// A link of a combination tree: the relation of a dependent word to its head
// and where it stands.

#include <cstdint>
#include <memory>

namespace combi2 {

class NoeudCombi;

class LienCombi {
public:
    LienCombi();
    ~LienCombi();
    LienCombi(const LienCombi&) = delete;
    LienCombi& operator=(const LienCombi&) = delete;

    uint8_t maRelation = 0;                // relation code (see CodesCombi.h)
    int16_t maPosition = 0;                // negative: the dependent stands before its head
    std::unique_ptr<NoeudCombi> monNoeud;  // the dependent node
};

}  // namespace combi2
