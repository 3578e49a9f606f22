/*
 * Allocates the shared state, which the last holder to go deletes.
 */
#include "engine/core/ref.h"

namespace tandrel::detail {

Life::~Life() {
  if (state && --state->holders == 0) delete state;
}

Life Life::Begin() {
  Life life;
  life.state = new State;
  return life;
}

}  // namespace tandrel::detail
