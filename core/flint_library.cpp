/*
 * Gives the program its own definition of each listed FLINT and GMP function, a small trampoline
 * that jumps through a slot, so that the shared library is opened at the first call instead of at
 * program start. The first call finds its slot pointing into the resolver, which saves the
 * argument registers, has the loader open the library and fill all slots, then re-enters the
 * trampoline with the arguments intact. Later calls cost one indirect jump. One macro list
 * generates slots, trampolines and names, so the three agree in order. A failed load ends the
 * process, because the interrupted call has no way to report it.
 */
#include "core/flint_library.h"

#include <dlfcn.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>

// Every FLINT and GMP function the program, its tests and benchmarks call,
// by its linker name (GMP's mpz_* are macros for __gmpz_*). A call to one
// not listed here has no definition and fails to link.
#define KOVRIN_FLINT_FUNCTIONS(X)                                                                            \
    X(__gmpz_set)                                                                                            \
    X(__gmpz_set_ui)                                                                                         \
    X(_fmpq_vec_get_fmpz_vec_fmpz)                                                                           \
    X(_fmpq_vec_init)                                                                                        \
    X(_fmpz_clear_mpz)                                                                                       \
    X(_fmpz_promote)                                                                                         \
    X(_fmpz_vec_clear)                                                                                       \
    X(_fmpz_vec_content)                                                                                     \
    X(_fmpz_vec_init)                                                                                        \
    X(_fmpz_vec_neg)                                                                                         \
    X(_fmpz_vec_scalar_divexact_fmpz)                                                                        \
    X(_fmpz_vec_scalar_mul_fmpz)                                                                             \
    X(_fmpz_vec_scalar_submul_fmpz)                                                                          \
    X(_fmpz_vec_swap)                                                                                        \
    X(flint_cleanup)                                                                                         \
    X(flint_free)                                                                                            \
    X(fmpq_add)                                                                                              \
    X(fmpq_addmul)                                                                                           \
    X(fmpq_canonicalise)                                                                                     \
    X(fmpq_cmp)                                                                                              \
    X(fmpq_div)                                                                                              \
    X(fmpq_div_fmpz)                                                                                         \
    X(fmpq_mat_clear)                                                                                        \
    X(fmpq_mat_det)                                                                                          \
    X(fmpq_mat_init)                                                                                         \
    X(fmpq_mat_inv)                                                                                          \
    X(fmpq_mat_rref)                                                                                         \
    X(fmpq_mat_solve_dixon)                                                                                  \
    X(fmpq_mat_solve_fraction_free)                                                                          \
    X(fmpq_mul)                                                                                              \
    X(fmpq_mul_fmpz)                                                                                         \
    X(fmpq_mul_si)                                                                                           \
    X(fmpq_set_fmpz_frac)                                                                                    \
    X(fmpq_set_si)                                                                                           \
    X(fmpq_set_str)                                                                                          \
    X(fmpq_sub)                                                                                              \
    X(fmpq_submul)                                                                                           \
    X(fmpz_abs)                                                                                              \
    X(fmpz_add)                                                                                              \
    X(fmpz_add_ui)                                                                                           \
    X(fmpz_addmul)                                                                                           \
    X(fmpz_bits)                                                                                             \
    X(fmpz_cmp)                                                                                              \
    X(fmpz_divexact)                                                                                         \
    X(fmpz_equal)                                                                                            \
    X(fmpz_fdiv_q_2exp)                                                                                      \
    X(fmpz_fdiv_qr)                                                                                          \
    X(fmpz_gcd)                                                                                              \
    X(fmpz_get_si)                                                                                           \
    X(fmpz_get_str)                                                                                          \
    X(fmpz_get_ui)                                                                                           \
    X(fmpz_lcm)                                                                                              \
    X(fmpz_mat_clear)                                                                                        \
    X(fmpz_mat_init)                                                                                         \
    X(fmpz_mat_nullspace)                                                                                    \
    X(fmpz_mat_rref)                                                                                         \
    X(fmpz_mat_solve_fflu)                                                                                   \
    X(fmpz_mul)                                                                                              \
    X(fmpz_mul_2exp)                                                                                         \
    X(fmpz_pow_ui)                                                                                           \
    X(fmpz_remove)                                                                                           \
    X(fmpz_set)                                                                                              \
    X(fmpz_set_str)                                                                                          \
    X(fmpz_sgn)                                                                                              \
    X(fmpz_sizeinbase)

// One slot per function, in the list's order. Until the library is loaded,
// a function's slot holds the address of its way into the loader: it puts
// the trampoline's own address in %r11 (no argument travels there) and
// enters the resolver, which calls the trampoline again once the slot is
// filled.
#define KOVRIN_FLINT_SLOT(name)                                                                              \
    ".Lkovrin_slot_" #name ":\n"                                                                             \
    "    .quad .Lkovrin_load_" #name "\n"

// A trampoline jumps and never calls, so the stack and argument registers stay as the caller left
// them and the real function returns straight to that caller; no signature needs to be known here.
// The lea takes the address of the entry, not the content of the slot, so the jump back from the
// resolver reads the slot afresh and finds the function stored meanwhile. The symbols are hidden,
// so they serve calls from this module only and do not stand in for the library's own functions of
// the same names.
#define KOVRIN_FLINT_TRAMPOLINE(name)                                                                        \
    "    .globl " #name "\n"                                                                                 \
    "    .hidden " #name "\n"                                                                                \
    "    .type " #name ", @function\n"                                                                       \
    "    .balign 16\n" #name ":\n"                                                                           \
    ".Lkovrin_entry_" #name ":\n"                                                                            \
    "    jmp *.Lkovrin_slot_" #name "(%rip)\n"                                                               \
    ".Lkovrin_load_" #name ":\n"                                                                             \
    "    lea .Lkovrin_entry_" #name "(%rip), %r11\n"                                                         \
    "    jmp kovrin_flint_resolve\n"                                                                         \
    "    .size " #name ", . - " #name "\n"

// The # operator takes the name as written, without macro expansion, so the string is exactly the
// symbol that dlsym looks up. The comma separates the array elements, and the last one is allowed
// to trail.
#define KOVRIN_FLINT_NAME(name) #name,

extern "C" {
// The slots are the one mutable global state: written only by the loader,
// once, and read by the trampolines on every call through a fixed address.
__attribute__((visibility("hidden"))) extern void* kovrin_flint_slots[];
// C linkage gives this the plain symbol name that the assembly calls. It is noexcept because the
// resolver is bare assembly in the middle of somebody else's call: an exception must not travel
// through it.
__attribute__((visibility("hidden"))) void kovrin_flint_load() noexcept;
}

// The resolver keeps every register that may carry an argument (rax holds
// the count of vector registers for a variadic call) and the trampoline's
// address in r11 across the loader, with the stack aligned to 16 bytes at
// the call, then goes back to the trampoline.
asm(R"(
    .pushsection .data
    .balign 8
    .globl kovrin_flint_slots
    .hidden kovrin_flint_slots
    .type kovrin_flint_slots, @object
kovrin_flint_slots:
)" KOVRIN_FLINT_FUNCTIONS(KOVRIN_FLINT_SLOT) R"(
    .size kovrin_flint_slots, . - kovrin_flint_slots
    .popsection

    .pushsection .text
)" KOVRIN_FLINT_FUNCTIONS(KOVRIN_FLINT_TRAMPOLINE) R"(
    .balign 16
    .type kovrin_flint_resolve, @function
kovrin_flint_resolve:
    .cfi_startproc
    pushq %rbp
    .cfi_def_cfa_offset 16
    .cfi_offset %rbp, -16
    movq %rsp, %rbp
    .cfi_def_cfa_register %rbp
    subq $192, %rsp
    movq %rdi, 0(%rsp)
    movq %rsi, 8(%rsp)
    movq %rdx, 16(%rsp)
    movq %rcx, 24(%rsp)
    movq %r8, 32(%rsp)
    movq %r9, 40(%rsp)
    movq %rax, 48(%rsp)
    movq %r11, 56(%rsp)
    movaps %xmm0, 64(%rsp)
    movaps %xmm1, 80(%rsp)
    movaps %xmm2, 96(%rsp)
    movaps %xmm3, 112(%rsp)
    movaps %xmm4, 128(%rsp)
    movaps %xmm5, 144(%rsp)
    movaps %xmm6, 160(%rsp)
    movaps %xmm7, 176(%rsp)
    call kovrin_flint_load@PLT
    movq 0(%rsp), %rdi
    movq 8(%rsp), %rsi
    movq 16(%rsp), %rdx
    movq 24(%rsp), %rcx
    movq 32(%rsp), %r8
    movq 40(%rsp), %r9
    movq 48(%rsp), %rax
    movq 56(%rsp), %r11
    movaps 64(%rsp), %xmm0
    movaps 80(%rsp), %xmm1
    movaps 96(%rsp), %xmm2
    movaps 112(%rsp), %xmm3
    movaps 128(%rsp), %xmm4
    movaps 144(%rsp), %xmm5
    movaps 160(%rsp), %xmm6
    movaps 176(%rsp), %xmm7
    leave
    .cfi_def_cfa %rsp, 8
    jmp *%r11
    .cfi_endproc
    .size kovrin_flint_resolve, . - kovrin_flint_resolve
    .popsection
)");

namespace kovrin {
namespace {

// Element i names the function whose address belongs in slot i: __gmpz_set is element 0 and the
// slot at byte 0, __gmpz_set_ui is element 1 and the slot at byte 8, since each .quad is as wide
// as a pointer.
constexpr const char* FunctionNames[] = {KOVRIN_FLINT_FUNCTIONS(KOVRIN_FLINT_NAME)};

// Set once every slot is filled: lets a thread's end skip FLINT's clean-up
// when the process never loaded it.
std::atomic<bool> Loaded{false};

// Must not return. The slot of the pending call would still lead to the resolver, call_once would
// count the load as done, and trampoline and resolver would jump to each other forever.
[[noreturn]] void FailToLoad(const char* reason) noexcept {
    // dlerror may return null, and a null pointer for %s is undefined, hence the substitute text.
    std::fprintf(stderr, "kovrin: cannot load the exact arithmetic library %s: %s\n", KOVRIN_FLINT_SONAME,
                 reason != nullptr ? reason : "no reason given");
    // abort runs no static destructors or atexit handlers. One of those calling a function whose
    // slot is still unfilled would enter call_once again while it is active on this thread.
    std::abort();
}

// Runs at most once, inside call_once. Slots are filled one after another, so during the loop
// another thread may already pass through a filled slot, while one that meets an unfilled slot
// waits in call_once. Nothing in here may call a listed function, as that could re-enter the
// loader and deadlock.
void LoadLibrary() noexcept {
    // Never closed: the slots point into it for the rest of the process.
    void* const library = dlopen(KOVRIN_FLINT_SONAME, RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW binds the library's undefined functions during dlopen, so a missing dependency
    // shows up here and not in the middle of a later calculation. RTLD_LOCAL keeps its symbols out
    // of the lookup of other libraries.
    if (library == nullptr) {
        FailToLoad(dlerror());
    }
    // The names set the bound, because the slot array is declared without a size.
    for (std::size_t i = 0; i < std::size(FunctionNames); ++i) {
        // Discards any older pending error, so that the text reported below belongs to this
        // lookup.
        dlerror();
        // A lookup through a dlopen handle also searches the library's dependencies, which is how
        // GMP's __gmpz_ names can be found through the same handle.
        void* const function = dlsym(library, FunctionNames[i]);
        // One missing name stops the process even if that function would never be called, so each
        // entry of the list must exist in the library that is installed.
        if (function == nullptr) {
            FailToLoad(dlerror());
        }
        // The trampolines read the slots without a lock, so each is stored
        // whole and after the library is ready.
        __atomic_store_n(&kovrin_flint_slots[i], function, __ATOMIC_RELEASE);
    }
    // Comes after the loop, so true means that no slot is left unfilled. The release store pairs
    // with the acquire load in FlintLoaded, making the slots visible to a thread that reads true.
    Loaded.store(true, std::memory_order_release);
}

} // namespace

// Asks without causing a load, whereas calling flint_cleanup, itself a listed function, would open
// the library just to clean it up. The answer is also false while another thread is still filling
// slots.
bool FlintLoaded() noexcept {
    return Loaded.load(std::memory_order_acquire);
}

} // namespace kovrin

// Entered from the resolver, on whichever thread first meets an unfilled slot. It takes and
// returns nothing: the resolver restores the saved registers and goes back to the trampoline by
// the address kept in r11.
void kovrin_flint_load() noexcept {
    // once_flag has a constexpr constructor, so it is ready before any dynamic initialisation and
    // a FLINT call from a static object's constructor can already load the library.
    static std::once_flag once;
    // Threads arriving during the load block until it is complete, and later arrivals return at
    // once; either way the slots are filled when the resolver jumps back. A first fmpz_add goes
    // trampoline, resolver, here, trampoline, library; the second goes trampoline, library.
    std::call_once(once, kovrin::LoadLibrary);
}
