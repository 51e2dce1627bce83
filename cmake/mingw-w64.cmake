# 64-bit Windows from Debian: MinGW-w64's GCC with POSIX threads (Qt and std::thread need
# them), its resource compiler, and Wine to run what is built there (tests, try_run).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(GRV_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GRV_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GRV_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${GRV_MINGW}-windres)
set(CMAKE_AR ${GRV_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${GRV_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers from the MinGW tree and the cross-built Qt (CMAKE_PREFIX_PATH) only;
# programs, Qt's code generators among them (QT_HOST_PATH), from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${GRV_MINGW} ${CMAKE_PREFIX_PATH})
if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, of the same version, for moc, rcc and uic")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(GRV_WINE NAMES wine64 wine)
if(GRV_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${GRV_WINE})
endif()
