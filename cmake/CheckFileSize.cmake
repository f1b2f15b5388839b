# cmake -DFILE=path -DLIMIT=bytes -P CheckFileSize.cmake: fails when the file is larger than LIMIT.
file(SIZE "${FILE}" size)
if(size GREATER LIMIT)
  message(FATAL_ERROR "${FILE} is ${size} bytes, more than the ${LIMIT} allowed")
endif()
message(STATUS "${FILE}: ${size} bytes (at most ${LIMIT})")
