# Purges the package PACKAGE when the install test's mark MARKER says that the test installed it
# and was stopped before it removed it; otherwise leaves the machine alone.
if(NOT EXISTS ${MARKER})
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env DEBIAN_FRONTEND=noninteractive
                        apt-get -y -o DPkg::Lock::Timeout=120 purge ${PACKAGE}
                RESULT_VARIABLE purged)
if(NOT purged EQUAL 0)
  message(FATAL_ERROR "the package ${PACKAGE} that a stopped test installed could not be purged")
endif()
file(REMOVE ${MARKER})
message(STATUS "purged the package ${PACKAGE} that a stopped test left installed")
