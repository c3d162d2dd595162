/*
 * Maps the number of a fixed reading to the spelling and category it copies. The entries are
 * written as a sparse list in number order, then spread at start-up into an array indexed by
 * number, so a lookup is one bounds test and one read. The number is the key, not the spelling:
 * «être» stands under 184 with category 45 and under 185 with category 151.
 */
#include "engine/words/SourcesMotsEternels.h"

#include <array>

#include "base/bytes/LitteralMacRoman.h"

namespace {

// Pairs a source with its number, which serves only to place the entry in the table; callers
// receive the source alone.
struct Entree {
    int numero;
    SourceMotEternel source;
};

// The lexicon readings that the fixed readings copy: the known lexemes of the
// same numbers, with the lemma and category the lexicon gives them.
const Entree kSources[] = {
    {1, {"à"_mr, 5}},
    {2, {"de"_mr, 6}},
    {3, {"le"_mr, 53}},
    {79, {"tu"_mr, 113}},
    {104, {"aller"_mr, 151}},
    {109, {"avenir"_mr, 45}},
    {110, {"avoir"_mr, 151}},
    {115, {"ça"_mr, 119}},
    {116, {"ce"_mr, 53}},
    {117, {"ce"_mr, 119}},
    {133, {"content"_mr, 51}},
    {135, {"contenu"_mr, 45}},
    {136, {"conter"_mr, 151}},
    {140, {"cour"_mr, 45}},
    {153, {"deux"_mr, 69}},
    {155, {"différend"_mr, 45}},
    {156, {"différent"_mr, 51}},
    {162, {"donc"_mr, 155}},
    {163, {"dont"_mr, 126}},
    {166, {"en"_mr, 4}},
    {169, {"emprunter"_mr, 151}},
    {170, {"en"_mr, 146}},
    {180, {"entretenir"_mr, 151}},
    {181, {"entretien"_mr, 45}},
    {183, {"et"_mr, 157}},
    {184, {"être"_mr, 45}},
    {185, {"être"_mr, 151}},
    {188, {"face"_mr, 45}},
    {189, {"faire"_mr, 151}},
    {191, {"falloir"_mr, 151}},
    {196, {"guère"_mr, 35}},
    {198, {"hors"_mr, 4}},
    {200, {"il"_mr, 108}},
    {206, {"là"_mr, 35}},
    {209, {"le"_mr, 148}},
    {214, {"lors"_mr, 35}},
    {216, {"lui"_mr, 149}},
    {219, {"maintenir"_mr, 151}},
    {220, {"maintien"_mr, 45}},
    {221, {"mais"_mr, 155}},
    {222, {"marchand"_mr, 45}},
    {223, {"marcher"_mr, 151}},
    {225, {"me"_mr, 108}},
    {228, {"mer"_mr, 45}},
    {235, {"molette"_mr, 45}},
    {236, {"mollet"_mr, 45}},
    {237, {"mois"_mr, 45}},
    {238, {"mon"_mr, 53}},
    {239, {"mont"_mr, 45}},
    {241, {"na"_mr, 1}},
    {242, {"ne"_mr, 21}},
    {244, {"ni"_mr, 155}},
    {247, {"notre"_mr, 53}},
    {248, {"nôtre"_mr, 45}},
    {250, {"nous"_mr, 113}},
    {251, {"objet"_mr, 45}},
    {252, {"on"_mr, 113}},
    {255, {"ou"_mr, 155}},
    {256, {"où"_mr, 126}},
    {261, {"palier"_mr, 45}},
    {262, {"pallier"_mr, 151}},
    {263, {"par"_mr, 4}},
    {267, {"part"_mr, 45}},
    {272, {"peu"_mr, 35}},
    {285, {"pouvoir"_mr, 151}},
    {286, {"prendre"_mr, 151}},
    {287, {"près"_mr, 35}},
    {289, {"prêt"_mr, 51}},
    {290, {"prier"_mr, 151}},
    {292, {"quand"_mr, 154}},
    {295, {"quant"_mr, 12}},
    {298, {"que"_mr, 170}},
    {300, {"que"_mr, 126}},
    {303, {"quel"_mr, 53}},
    {308, {"quelque"_mr, 53}},
    {310, {"qui"_mr, 126}},
    {313, {"quoi"_mr, 114}},
    {314, {"quoique"_mr, 154}},
    {319, {"sans"_mr, 4}},
    {321, {"se"_mr, 108}},
    {326, {"si"_mr, 171}},
    {329, {"soi"_mr, 109}},
    {330, {"soit"_mr, 155}},
    {332, {"son"_mr, 53}},
    {333, {"soutenir"_mr, 151}},
    {334, {"soutien"_mr, 45}},
    {336, {"sûr"_mr, 51}},
    {337, {"te"_mr, 108}},
    {341, {"ton"_mr, 53}},
    {348, {"un"_mr, 53}},
    {350, {"valoir"_mr, 151}},
    {351, {"vielle"_mr, 45}},
    {360, {"voiler"_mr, 151}},
    {361, {"voir"_mr, 151}},
    {362, {"voire"_mr, 35}},
    {363, {"votre"_mr, 53}},
    {364, {"vôtre"_mr, 45}},
    {367, {"y"_mr, 150}},
};

// Must stay below kSources, since objects of one file are initialised in the order of their
// definitions. It has 370 slots so that 369 is a valid index; slot 0 is never filled.
const std::array<const SourceMotEternel*, 370> kTable = [] {
    // The braces set every slot to null, which is what marks a number without a source.
    std::array<const SourceMotEternel*, 370> t{};
    // The slots point into kSources and copy nothing. A number must stay within 0 to 369, as the
    // index is not checked here, and if one were listed twice the later entry would win.
    for (const Entree& e : kSources) t[static_cast<std::size_t>(e.numero)] = &e.source;
    return t;
}();

}  // namespace

const SourceMotEternel* DonneSourceMotEternel(int n)
{
    // The range is tested before indexing, so a negative or large number gives null like a gap
    // does: 3 gives «le» with category 53, 4 gives null. The pointer stays valid for the life of
    // the process.
    return n >= 1 && n <= 369 ? kTable[static_cast<std::size_t>(n)] : nullptr;
}
