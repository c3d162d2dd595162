/*
 * Defines each thread's current memo pointer, null until MemoFaitsMotsCourant sets it.
 */
#include "engine/parse/MemoFaitsMots.h"

namespace detail_memo_faits_mots {
constinit thread_local MemoFaitsMots* tMemoCourant = nullptr;
}  // namespace detail_memo_faits_mots
