#pragma once
// Stand-in for the check of an abbreviated form addressed to the reader
// (the capitals of deference); it does nothing until its own version is
// written.

class SArbre;

void VerifieFormeAbregeeAdresseeAuLecteurEnAttente(SArbre* noeud, bool enTete);
