#pragma once
// Conversion of 32-bit words that pack bit fields between the layout of a
// big-endian writer (bytes most significant first, fields allocated from the
// most significant end) and the native little-endian layout (fields
// allocated from the least significant end). Widths are given in field
// order; shift amounts and widths are taken modulo 32, so a width of 0 or 32
// gives an empty field.

#include <cstdint>

// ((mot >> source) AND (2^largeur - 1)) << destination.
uint32_t DeplaceChamp(uint32_t mot, uint32_t source, uint32_t largeur, uint32_t destination);

// The word with its four bytes in reverse order.
uint32_t InverseOctets(uint32_t mot);

// In place, from the file layout to the native layout (nothing for a null word).
void ChampsFichierVersNatif(uint32_t* mot, uint32_t l1, uint32_t l2);
void ChampsFichierVersNatif(uint32_t* mot, uint32_t l1, uint32_t l2, uint32_t l3);
void ChampsFichierVersNatif(uint32_t* mot, uint32_t l1, uint32_t l2, uint32_t l3, uint32_t l4);
void ChampsFichierVersNatif(uint32_t* mot, uint32_t l1, uint32_t l2, uint32_t l3, uint32_t l4, uint32_t l5);
void ChampsFichierVersNatif(uint32_t* mot, uint32_t l1, uint32_t l2, uint32_t l3, uint32_t l4, uint32_t l5,
                            uint32_t l6, uint32_t l7, uint32_t l8);

// In place, from the native layout to the file layout (nothing for a null word).
void ChampsNatifVersFichier(uint32_t* mot, uint32_t l1, uint32_t l2);
void ChampsNatifVersFichier(uint32_t* mot, uint32_t l1, uint32_t l2, uint32_t l3);
void ChampsNatifVersFichier(uint32_t* mot, uint32_t l1, uint32_t l2, uint32_t l3, uint32_t l4);
void ChampsNatifVersFichier(uint32_t* mot, uint32_t l1, uint32_t l2, uint32_t l3, uint32_t l4, uint32_t l5);
void ChampsNatifVersFichier(uint32_t* mot, uint32_t l1, uint32_t l2, uint32_t l3, uint32_t l4, uint32_t l5,
                            uint32_t l6, uint32_t l7, uint32_t l8);
