// The shared library of the test programs is made of whole static archives; this file gives
// it a source of its own.
