/*
 * Keeps kind, state and accent packed in one byte and the flags in another; setters that alter the
 * drawing store first, then call the virtual Redessine, which thus sees the new value.
 */
#include "app/corrector/Souligne.h"

Souligne::Souligne(int sorte, Affichage* affichage, std::int16_t index)
    : monAffichage(affichage),
      monIndex(index),
      monOctetEtat(static_cast<std::uint8_t>(sorte & 0x0F)),
      mesDrapeaux(0x01 | 0x04)
{}

void Souligne::Efface()
{
    MetsEfface(true);
}

void Souligne::MetsEtat(int etat)
{
    // Reduced before the comparison, so 5 counts as 1.
    etat &= 0x03;
    if (etat == DonneEtat()) return;
    // Only bits 4-5 change: state 2 on byte 0x46 gives 0x66, with kind 6 and the accent kept.
    monOctetEtat = static_cast<std::uint8_t>((monOctetEtat & ~0x30) | (etat << 4));
    MetsDrapeau(0x02, true);
    Redessine();
}

void Souligne::MetsSorte(int sorte)
{
    sorte &= 0x0F;
    if (sorte == DonneSorte()) return;
    monOctetEtat = static_cast<std::uint8_t>((monOctetEtat & ~0x0F) | sorte);
    MetsDrapeau(0x02, true);
    Redessine();
}

void Souligne::MetsAccent(bool accent)
{
    if (accent == DonneAccent()) return;
    monOctetEtat = static_cast<std::uint8_t>(accent ? monOctetEtat | 0x40 : monOctetEtat & ~0x40);
    Redessine();
}

void Souligne::MetsListe(bool liste)
{
    MetsDrapeau(0x04, liste);
}

void Souligne::MetsEfface(bool efface)
{
    MetsDrapeau(0x01, efface);
}

void Souligne::MetsNbDetectionsMultiples(std::uint32_t nb)
{
    monNbDetectionsMultiples = nb;
}

void Souligne::MetsSurligneTemporairement(bool oui)
{
    MetsDrapeau(0x08, oui);
}
