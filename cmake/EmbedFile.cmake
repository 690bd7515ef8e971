# Assembler text that places a file between two global symbols,
# NAME_begin and NAME_end, in read-only data. WebAssembly objects want a
# section of their own for each symbol and its size; ELF takes plain labels.
function(zibbo_embed_directives out name file)
  if(EMSCRIPTEN)
    set(text "\t.section .rodata.${name},\"\",@\n\t.globl ${name}_begin\n\t.globl ${name}_end\n\t.p2align 4\n"
             "${name}_begin:\n\t.incbin \"${file}\"\n${name}_end:\n"
             "\t.size ${name}_begin, ${name}_end - ${name}_begin\n\t.size ${name}_end, 0\n")
  else()
    set(text "\t.balign 16\n\t.globl ${name}_begin\n\t.globl ${name}_end\n"
             "${name}_begin:\n\t.incbin \"${file}\"\n${name}_end:\n")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The assembler file's first and last lines around the directives.
if(EMSCRIPTEN)
  set(ZIBBO_EMBED_PROLOGUE "")
  set(ZIBBO_EMBED_EPILOGUE "")
else()
  set(ZIBBO_EMBED_PROLOGUE "\t.section .rodata\n")
  set(ZIBBO_EMBED_EPILOGUE "\t.section .note.GNU-stack,\"\",@progbits\n")
endif()
