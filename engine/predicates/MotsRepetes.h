#pragma once
// The detection of words repeated by mistake.

class SArbre;

// Raises detection 505 (type 26, gravity 0, category 580, flags 1) in list
// 0 of the node's head word, with its message; nothing for no node or a
// node without head word. The message context is released on every path,
// an exception thrown by the detection included.
void SignaleMotsRepetes(SArbre* noeud);
