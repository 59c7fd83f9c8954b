set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# Programs lie beside StudyRunner, which is where Windows looks for it.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

include_directories(${PROJECT_SOURCE_DIR})

# scripts/test makes the warnings errors, with CMAKE_COMPILE_WARNING_AS_ERROR.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT MSVC)
    add_compile_options(-Wall -Wextra -Wpedantic)
elseif(FSD_SANITIZE)
    message(FATAL_ERROR "FSD_SANITIZE needs GCC or Clang")
endif()

if(MINGW)
    # No DLL of the compiler's has to travel with ours.
    add_link_options(-static -s)
endif()

if(FSD_SANITIZE)
    # The vptr check needs type information, which tables from across the boundary do not carry.
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr
                   -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()
