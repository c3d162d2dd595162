#pragma once
// Whether a usage remark (the remark code is the number of the lexical trait
// that carries it) is raised: the settings must ask for it, and the sentence
// must not show that the word stands where the remark does not apply (a
// proper name, a title, an address, a sense the context rules out). The
// word remarks, the cooccurrence alerts and the rules ask it before they
// raise such a remark. A null link, or a link without a node, leaves only
// the codes that need no word (122 to 124, 307 to 335) and the settings.

#include <cstdint>

class Mot;
class SArbre;
struct typLien;

// The remark `code` for the head word W of the link's node N (parent node P
// from the parent link). `sens`: the caller holds a sense text for the
// remark, which then applies to one meaning of the word only; `octet` goes
// to the neighbours' context test.
bool RemarqueDUsageEstASignalerSelon(uint16_t code, bool sens, uint8_t octet, const typLien* lien);
// The same without a sense text, byte 0.
bool RemarqueDUsageEstASignaler(uint16_t code, const typLien* lien);
// The same with a sense text, byte 0.
bool RemarqueDUsageDeSensEstASignaler(uint16_t code, const typLien* lien);

// Whether the sentence leaves an anglicism of meaning plausible for the
// link's node: false in the constructions where the sense is the French one.
bool EstAnglicismeDeSensPlausible(const typLien* lien);
// The head word of the node lacks trait 1191, or the node has no right
// child of function 125 (null node: true).
bool EstSansRestriction1191(SArbre* noeud);

// The author's settings say French is their language and Quebec their
// region (`nonFrancophone` clear, `region` 3).
bool EstRegion3Francophone();
