// Each DLL carries its own copy of GCC's runtime, which sets a reserve for exceptions aside when it
// is loaded and expects the process's end to take it back. A host may load and unload a plug-in
// many times, so the reserve is given back on unloading.

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

[[gnu::destructor]] void ReleaseRuntimeReserve() { __gnu_cxx::__freeres(); }

}  // namespace
