/*
 * Accepts the call and does nothing, so no remark is raised.
 */
#include "engine/rules/MajusculesDeferenceEnAttente.h"

void VerifieFormeAbregeeAdresseeAuLecteurEnAttente(SArbre* /*noeud*/, bool /*enTete*/) {}
